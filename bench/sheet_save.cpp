// How fast a sheet is written back: for each group of MMCs, its sheet with the most rows on the
// configuration file at full capacity is saved (every row is written, changed or not), beside
// SQLite inserting the records the save wrote into the same table of a copy of the file, in one
// transaction through one prepared statement: what the database costs at all.
//
//     build/bin/bench_sheet_save [--benchmark_filter=save/724]
// Per sheet: rows, rows_per_s, records (what the save left in the table, up to the rows),
// raw_records_per_s and ratio (the save's time over the raw insert's).
// The limit: a ratio of 10.
#include "core/globals.h"
#include "core/mmc_list.h"
#include "platform/grid/grid_model.h"
#include "sheet/group_registry.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/open_mmc_sheet.h"
#include "support/full_file_session.h"
#include "support/raw_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <algorithm>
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

// The records of table `table` in `file` as stored, in table order, each value with its type.
class StoredRecords {
public:
    StoredRecords(const QString& file, const QString& table)
    {
        sqlite3* db = bench::OpenRawDatabase(file, true);
        if (!db)
            return;
        sqlite3_stmt* read = nullptr;
        const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
        if (sqlite3_prepare_v2(db, sql.constData(), -1, &read, nullptr) == SQLITE_OK) {
            columns_ = sqlite3_column_count(read);
            while (sqlite3_step(read) == SQLITE_ROW) {
                std::vector<sqlite3_value*> record;
                for (int c = 0; c < columns_; ++c)
                    record.push_back(sqlite3_value_dup(sqlite3_column_value(read, c)));
                records_.push_back(std::move(record));
            }
        } else {
            std::fprintf(stderr, "%s: %s\n", sql.constData(), sqlite3_errmsg(db));
        }
        sqlite3_finalize(read);
        sqlite3_close(db);
    }
    ~StoredRecords()
    {
        for (const auto& record : records_)
            for (sqlite3_value* value : record)
                sqlite3_value_free(value);
    }
    StoredRecords(const StoredRecords&) = delete;
    StoredRecords& operator=(const StoredRecords&) = delete;

    int columns() const { return columns_; }
    const std::vector<std::vector<sqlite3_value*>>& records() const { return records_; }

private:
    int columns_ = 0;
    std::vector<std::vector<sqlite3_value*>> records_;
};

struct RawInsert {
    int records = 0;
    double seconds = 0;
};

// SQLite inserting the records the save left in table `table` of `savedFile` (up to as many as
// the sheet has rows) into the same table of `rawFile`, emptied first: the same schema, indexes and
// checks, one transaction, one prepared statement.
RawInsert rawInsert(const QString& savedFile, const QString& rawFile, const QString& table, int rows)
{
    const StoredRecords saved(savedFile, table);
    const int records = std::min(rows, int(saved.records().size()));
    if (records == 0 || saved.columns() == 0) {
        std::fprintf(stderr, "table %s holds no records after the save\n", qPrintable(table));
        return {};
    }
    sqlite3* db = bench::OpenRawDatabase(rawFile, false);
    if (!db)
        return {};
    const QByteArray quoted = "\"" + table.toUtf8() + "\"";
    QByteArray insert = "INSERT INTO " + quoted + " VALUES (?";
    for (int c = 1; c < saved.columns(); ++c)
        insert += ", ?";
    insert += ")";
    sqlite3_stmt* stmt = nullptr;
    if (!bench::RawExec(db, ("DELETE FROM " + quoted).constData())
        || sqlite3_prepare_v2(db, insert.constData(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", insert.constData(), sqlite3_errmsg(db));
        sqlite3_close(db);
        return {};
    }
    QElapsedTimer clock;
    clock.start();
    bool ok = bench::RawExec(db, "BEGIN");
    for (int r = 0; ok && r < records; ++r) {
        const std::vector<sqlite3_value*>& record = saved.records()[std::size_t(r)];
        for (int c = 0; c < saved.columns(); ++c)
            sqlite3_bind_value(stmt, c + 1, record[std::size_t(c)]);
        ok = sqlite3_step(stmt) == SQLITE_DONE;
        if (!ok)
            std::fprintf(stderr, "%s: %s\n", insert.constData(), sqlite3_errmsg(db));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
    ok = bench::RawExec(db, ok ? "COMMIT" : "ROLLBACK") && ok;
    const double seconds = clock.nsecsElapsed() / 1e9;
    sqlite3_close(db);
    return ok ? RawInsert{records, seconds} : RawInsert{};
}

void saveSheet(benchmark::State& state, int mmc, QString savedFile, QString rawFile)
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
    // A list stores only its filled rows: the raw side inserts as many records as the save left.
    const RawInsert raw = rawInsert(savedFile, rawFile, QString::number(mmc), rows);
    state.counters["rows"] = rows;
    state.counters["records"] = raw.records;
    state.counters["rows_per_s"] = seconds > 0 ? rows / seconds : 0;
    state.counters["raw_records_per_s"] = raw.seconds > 0 ? raw.records / raw.seconds : 0;
    state.counters["ratio"] = raw.seconds > 0 ? seconds / raw.seconds : 0;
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
    // The raw inserts go into a copy of the file as made, the table emptied first.
    const QString rawFile = session.dataHome() + QStringLiteral("/raw.QVM");
    QFile::copy(session.filePath(), rawFile);

    for (const LargestSheet& sheet : largestSheetOfEachGroup()) {
        benchmark::RegisterBenchmark(QStringLiteral("save/%1").arg(sheet.mmc).toUtf8().constData(), saveSheet,
                                     sheet.mmc, session.filePath(), rawFile)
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
