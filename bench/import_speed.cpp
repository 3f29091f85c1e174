// How long the largest import takes: a workbook naming every numbered port of the file at full
// capacity (MMC 104, station texts), read cell by cell and written, beside SQLite updating the
// same records in one transaction through one prepared statement. The workbook is written by the
// tests' workbook maker (Python with xlwt, which the set-up installs).
//
//     build/bin/bench_import_speed
#include "core/globals.h"
#include "import/import_writer.h"
#include "platform/db/database.h"
#include "platform/spreadsheet/spreadsheet_reader.h"
#include "support/bench_session.h"
#include "support/raw_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <sqlite3.h>
#include <cstdio>

using namespace q40;

namespace {

struct Row {
    int port;
    QString number;
};

// Every port with a station number in tenant 1 and a station's device.
std::vector<Row> numberedStations()
{
    std::vector<Row> rows;
    auto plan = gDbConfig->openRecordset(QStringLiteral(
        "SELECT port_no, tenant1_no FROM 724 WHERE tenant1_no <> '' AND Device < 72 ORDER BY port_no"));
    for (; !plan->eof(); plan->moveNext())
        rows.push_back({plan->field(0).toInt(), plan->field(1).toString()});
    return rows;
}

bool writeWorkbook(const QString& path, const std::vector<Row>& rows, const QString& specPath)
{
    QJsonArray cells;
    cells.append(QJsonArray{QStringLiteral("Number"), QStringLiteral("Name")});
    for (const Row& row : rows)
        cells.append(QJsonArray{row.number, QStringLiteral("Station %1").arg(row.port)});
    QFile spec(specPath);
    if (!spec.open(QIODevice::WriteOnly))
        return false;
    spec.write(QJsonDocument(QJsonArray{QJsonObject{{QStringLiteral("name"), QStringLiteral("Stations")},
                                                    {QStringLiteral("rows"), cells}}})
                   .toJson());
    spec.close();
    QProcess maker;
    // The distribution's interpreter, where python3-xlwt is installed.
    maker.start(QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3") : QStringLiteral("python3"),
                {QStringLiteral(Q40_BENCH_SOURCE_DIR "/tests/import/make_workbook.py"), path, specPath});
    return maker.waitForFinished(120000) && maker.exitCode() == 0 && QFile::exists(path);
}

// Seconds for SQLite to set the name of each row's port in table 104, one transaction, one
// prepared statement.
double rawUpdateSeconds(const QString& file, const std::vector<Row>& rows)
{
    sqlite3* db = bench::OpenRawDatabase(file, false);
    if (!db)
        return 0;
    // The names of the key and the text field (fields 0 and 1).
    QByteArray key, text;
    sqlite3_stmt* info = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA table_info(\"104\")", -1, &info, nullptr);
    while (sqlite3_step(info) == SQLITE_ROW) {
        const int position = sqlite3_column_int(info, 0);
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info, 1));
        if (position == 0)
            key = name;
        else if (position == 1)
            text = name;
    }
    sqlite3_finalize(info);
    const QByteArray sql = "UPDATE \"104\" SET \"" + text + "\" = ? WHERE \"" + key + "\" = ?";
    std::vector<QByteArray> names;
    for (const Row& row : rows)
        names.push_back(QStringLiteral("Raw %1").arg(row.port).toUtf8());
    QElapsedTimer clock;
    clock.start();
    sqlite3_stmt* update = nullptr;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db, sql.constData(), -1, &update, nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        sqlite3_bind_text(update, 1, names[i].constData(), -1, SQLITE_STATIC);
        sqlite3_bind_int(update, 2, rows[i].port);
        sqlite3_step(update);
        sqlite3_reset(update);
    }
    sqlite3_finalize(update);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    const double seconds = clock.nsecsElapsed() / 1e9;
    sqlite3_close(db);
    return seconds;
}

} // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    bench::BenchSession session;
    const QString file = session.filePath(QStringLiteral("full.QVM"));
    if (!session.ready() || !bench::MakeFullFile(file))
        return 1;
    const std::vector<Row> rows = numberedStations();
    const QString workbook = session.filePath(QStringLiteral("stations.xls"));
    if (rows.empty() || !writeWorkbook(workbook, rows, session.filePath(QStringLiteral("spec.json")))) {
        std::fprintf(stderr, "no workbook\n");
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    import::ImportInput input;
    input.mmc = 104;
    input.fieldColumn = {0, 1};
    input.fieldNames = {QStringLiteral("Number"), QStringLiteral("Name")};
    input.rows = spreadsheet::spreadsheetReader().readRange(workbook, QStringLiteral("Stations"),
                                                            {2, 1, int(rows.size()) + 1, 2}, {});
    const double readSeconds = clock.nsecsElapsed() / 1e9;
    clock.restart();
    const import::ImportResult result = import::Import_DataToDbOfMmc(
        *gDbConfig, input, [](const QString&, bool) { return import::AnswerYesToAll; });
    const double writeSeconds = clock.nsecsElapsed() / 1e9;
    gDbConfig.reset();
    const double raw = rawUpdateSeconds(file, rows);

    std::printf("import into MMC 104, %zu rows (%d written): reading %.1f ms, writing %.1f ms; "
                "SQLite's prepared update of the same rows %.1f ms; ratio %.1f\n",
                rows.size(), result.written, readSeconds * 1e3, writeSeconds * 1e3, raw * 1e3,
                raw > 0 ? (readSeconds + writeSeconds) / raw : 0);
    return result.written > 0 ? 0 : 1;
}
