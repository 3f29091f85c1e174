// How long the oldest configuration file that converts to the newest version takes to convert,
// beside SQLite copying the same file once for each step of the chain (VACUUM INTO): a step
// re-creates tables and carries their records over, so one whole copy per step is what the
// database costs at all. The file is made from the template in the old layout, with the whole
// numbering plan.
//
//     build/bin/bench_conversion_speed [repetitions]
#include "convert/conversion_steps.h"
#include "convert/old_version_file.h"
#include "core/globals.h"
#include "platform/paths.h"
#include "convert/convert_database.h"
#include "support/bench_session.h"
#include "support/raw_database.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <sqlite3.h>
#include <algorithm>
#include <cstdio>

using namespace q40;

namespace {

constexpr int kNewest = 411;

// The oldest version whose chain reaches the newest.
int oldestConvertible()
{
    for (int version = 200; version < kNewest; ++version) {
        const convert::ChainPlan plan = convert::PlanChain(version, kNewest);
        if (plan.convertible && plan.reached == kNewest && !plan.steps.empty())
            return version;
    }
    return 0;
}

double vacuumIntoSeconds(const QString& from, const QString& to)
{
    QFile::remove(to);
    sqlite3* db = bench::OpenRawDatabase(from, true);
    if (!db)
        return 0;
    QElapsedTimer clock;
    clock.start();
    const QByteArray sql = "VACUUM INTO '" + QFile::encodeName(to).replace('\'', "''") + "'";
    char* message = nullptr;
    const bool ok = sqlite3_exec(db, sql.constData(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok)
        std::fprintf(stderr, "VACUUM INTO: %s\n", message ? message : "failed");
    sqlite3_free(message);
    const double seconds = clock.nsecsElapsed() / 1e9;
    sqlite3_close(db);
    return ok ? seconds : 0;
}

} // namespace

int main(int argc, char** argv)
{
    bench::UseOffscreenUnlessSet();
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    bench::BenchSession session;
    if (!session.ready())
        return 1;

    const int from = oldestConvertible();
    if (from == 0) {
        std::fprintf(stderr, "no version converts to the newest\n");
        return 1;
    }
    const std::size_t steps = convert::PlanChain(from, kNewest).steps.size();
    std::vector<double> conversions, copies;
    for (int i = 0; i < repetitions; ++i) {
        const QString file = session.filePath(QStringLiteral("old%1.QVM").arg(i));
        convert::WriteOldVersionFile(paths::templateDbPath(), file, from);
        copies.push_back(vacuumIntoSeconds(file, session.filePath(QStringLiteral("copy.QVM"))) * double(steps));
        gFilePath = file;
        gDbConfig.reset();
        QElapsedTimer clock;
        clock.start();
        const bool ok = ConvertDatabase(from, kNewest);
        const double seconds = clock.nsecsElapsed() / 1e9;
        if (!ok) {
            std::fprintf(stderr, "the conversion failed\n");
            return 1;
        }
        conversions.push_back(seconds);
        gDbConfig.reset();
    }
    std::sort(conversions.begin(), conversions.end());
    std::sort(copies.begin(), copies.end());
    const double conversion = conversions[conversions.size() / 2];
    const double copy = copies[copies.size() / 2];
    std::printf("conversion V%d.%02d to V%d.%02d, %zu steps: median %.1f ms (worst %.1f ms); "
                "SQLite copying the file once per step %.1f ms; ratio %.1f\n",
                from / 100, from % 100, kNewest / 100, kNewest % 100, steps, conversion * 1e3,
                conversions.back() * 1e3, copy * 1e3, copy > 0 ? conversion / copy : 0);
    return 0;
}
