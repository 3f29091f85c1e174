// How fast a sheet is written back: for each group of MMCs, its sheet with the most rows on the
// configuration file at full capacity is saved (every row is written, changed or not), beside
// SQLite inserting the same number of records of that table in one transaction through one
// prepared statement, on a copy of the same file: what the database costs at all.
//
//     build/bin/bench_sheet_save [--benchmark_filter=save/724]
// Per sheet: rows, rows_per_s, raw_rows_per_s and ratio (the save's time over the raw insert's).
// The limit: a ratio of 10.
#include "core/globals.h"
#include "core/mmc_list.h"
#include "platform/grid/grid_model.h"
#include "sheet/group_registry.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "shell/targets.h"
#include "support/full_file_session.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <cstdio>
#include <map>
#include <set>

using namespace q40;

namespace {

struct LargestSheet {
    int mmc = 0;
    int rows = 0;
};

SheetWindow* openSheet(int mmc)
{
    gSelectedMmc = QString::number(FirstMmcListIndex(mmc));
    OpenMmcSheet();
    return ActiveSheetWindow();
}

int dataRows(SheetWindow& sheet)
{
    return sheet.grdForm().rows() - sheet.grdForm().fixedRows();
}

bool canSave(SheetWindow& sheet)
{
    return sheet.tbrChild().buttonEnabled(SheetButton::Save);
}

// Per group of the fill and save dispatch, the sheet that opens with the most rows and a Save.
std::vector<LargestSheet> largestSheetOfEachGroup()
{
    std::map<int, LargestSheet> largest;
    std::set<int> seen;
    for (const MmcListEntry& entry : gMmcList) {
        if (!seen.insert(entry.mmc_no).second)
            continue;
        SheetWindow* sheet = openSheet(entry.mmc_no);
        if (sheet && canSave(*sheet)) {
            LargestSheet& best = largest[int(SheetGroupOfMmc(entry.mmc_no))];
            const int rows = dataRows(*sheet);
            if (rows > best.rows)
                best = {entry.mmc_no, rows};
        }
        CloseAllSheets();
        bench::Settle();
    }
    std::vector<LargestSheet> out;
    for (const auto& [group, sheet] : largest)
        out.push_back(sheet);
    return out;
}

// Seconds for SQLite to insert `rows` records shaped as table `table`'s (its own records, over
// again as needed) into an empty copy of the table, one transaction, one prepared statement.
double rawInsertSeconds(const QString& file, const QString& table, int rows)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return 0;
    }
    const QByteArray quoted = "\"" + table.toUtf8() + "\"";
    sqlite3_exec(db, "DROP TABLE IF EXISTS bench_copy", nullptr, nullptr, nullptr);
    if (sqlite3_exec(db, ("CREATE TABLE bench_copy AS SELECT * FROM " + quoted + " WHERE 0").constData(), nullptr,
                     nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return 0;
    }
    // The records to insert, read before the clock starts.
    std::vector<std::vector<QByteArray>> records;
    int columns = 0;
    {
        sqlite3_stmt* read = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM " + quoted).constData(), -1, &read, nullptr);
        columns = sqlite3_column_count(read);
        while (sqlite3_step(read) == SQLITE_ROW) {
            std::vector<QByteArray> record;
            for (int c = 0; c < columns; ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(read, c));
                record.push_back(text ? QByteArray(text) : QByteArray());
            }
            records.push_back(std::move(record));
        }
        sqlite3_finalize(read);
    }
    // An empty table is filled with records of Nulls: the same statement, the same fields.
    if (records.empty())
        records.push_back(std::vector<QByteArray>(std::size_t(columns)));
    if (columns == 0) {
        sqlite3_close(db);
        return 0;
    }
    QByteArray insert = "INSERT INTO bench_copy VALUES (?";
    for (int c = 1; c < columns; ++c)
        insert += ", ?";
    insert += ")";

    QElapsedTimer clock;
    clock.start();
    sqlite3_stmt* stmt = nullptr;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, insert.constData(), -1, &stmt, nullptr);
    for (int r = 0; r < rows; ++r) {
        const std::vector<QByteArray>& record = records[std::size_t(r) % records.size()];
        for (int c = 0; c < columns; ++c) {
            if (record[std::size_t(c)].isNull())
                sqlite3_bind_null(stmt, c + 1);
            else
                sqlite3_bind_text(stmt, c + 1, record[std::size_t(c)].constData(), -1, SQLITE_STATIC);
        }
        sqlite3_step(stmt);
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double seconds = clock.nsecsElapsed() / 1e9;
    sqlite3_exec(db, "DROP TABLE bench_copy", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return seconds;
}

void saveSheet(benchmark::State& state, int mmc, QString rawFile)
{
    int rows = 0;
    double seconds = 0;
    for (auto _ : state) {
        SheetWindow* sheet = openSheet(mmc);
        if (!sheet) {
            state.SkipWithError("the sheet did not open");
            break;
        }
        rows = dataRows(*sheet);
        QElapsedTimer clock;
        clock.start();
        const SaveOutcome outcome = SaveSheet(*sheet);
        seconds = clock.nsecsElapsed() / 1e9;
        state.SetIterationTime(seconds);
        if (outcome != SaveOutcome::Saved)
            state.SkipWithError("the save failed");
        CloseAllSheets();
        bench::Settle();
    }
    const double raw = rawInsertSeconds(rawFile, QString::number(mmc), rows);
    state.counters["rows"] = rows;
    state.counters["rows_per_s"] = seconds > 0 ? rows / seconds : 0;
    state.counters["raw_rows_per_s"] = raw > 0 ? rows / raw : 0;
    state.counters["ratio"] = raw > 0 ? seconds / raw : 0;
}

} // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench::FullFileSession session;
    if (!session.ready())
        return 1;
    // The raw inserts go into a copy, so the saves and the inserts each see the file as made.
    const QString rawFile = session.dataHome() + QStringLiteral("/raw.QVM");
    QFile::copy(session.filePath(), rawFile);

    for (const LargestSheet& sheet : largestSheetOfEachGroup()) {
        benchmark::RegisterBenchmark(QStringLiteral("save/%1").arg(sheet.mmc).toUtf8().constData(), saveSheet,
                                     sheet.mmc, rawFile)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(3)
            ->ReportAggregatesOnly(true);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
