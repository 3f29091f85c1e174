// q40fullfile [--version N] OUT.QVM: writes the configuration file at full capacity
// (capacity/full_capacity.h), of database version N (411, V4.11, unless given) in that version's
// own layout; a version whose layout is not known is refused.
#include "capacity/full_capacity.h"
#include "convert/version_layout.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmc/mmc_groups.h"
#include "platform/command_options.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    const q40::cli::Usage usage{"q40fullfile", "usage: q40fullfile [--version N] OUT.QVM\n"
                                               "  writes the configuration file at full capacity, of database version N\n"
                                               "  (101 to 411; 411 for V4.11 unless given) in that version's layout\n",
                                1, 1};
    const q40::cli::Parsed parsed = q40::cli::ParseArguments(argc, argv, {{"--version", true}}, usage);
    // Without arguments the parser has settled the outcome itself, and its exit code becomes the
    // program's.
    if (!parsed.args)
        return parsed.exitCode;
    int version = capacity::kNewestVersion;
    if (parsed.args->has("--version")) {
        bool number = false;
        // The number is written without a point: 411 converts, while 4.11 fails and is refused
        // here, before an existing target file can be removed.
        version = parsed.args->value("--version").toInt(&number);
        if (!number || !q40::convert::IsKnownLayout(version))
            return q40::cli::Refuse(usage, QStringLiteral("--version takes a database version from 101 to 411, such as 245")).exitCode;
    }
    const QString target = parsed.args->positional.first();
    // QApplication reads this in its constructor, so it has to be set by then. A platform the
    // caller chose is kept; otherwise no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The data home lasts for this run, as QTemporaryDir deletes its directory on leaving main. It
    // is declared before the application and so outlives it.
    QTemporaryDir dataHome;
    qputenv("Q40_DATA_HOME", dataHome.path().toUtf8());
    QApplication app(argc, argv);
    q40::dialogs::ScriptedDialogs answers;
    q40::dialogs::ScopedDialogs scope(answers);
    // Has to be open before the file is written, because the card slots' port ranges are read from
    // it.
    q40::gDbSheetInfo = q40::db::Database::open(q40::paths::sheetInfoDbPath(), true);
    q40::ResetLanguageCache();
    q40::InitCodeTables();
    q40::RegisterMmcGroups();   // a new file gets the rows the descriptions give it (the virtual cabinet)
    capacity::FullFileCounts counts;
    QString error;
    if (!capacity::WriteFullCapacityFile(target, &counts, &error, version)) {
        std::fprintf(stderr, "q40fullfile: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("%d ports, %d cards, %d records in %d tables of one record per port\n", counts.ports, counts.cards,
                counts.records, counts.portTables);
    // The writer leaves the new file open on success. Releasing it here closes it while the
    // application still exists, not during the destruction of globals after main.
    q40::gDbConfig.reset();
    return 0;
}
