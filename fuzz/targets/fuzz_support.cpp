/*
 * Keeps what the fuzz entries share for the life of the process: the target table, the scripted
 * answers, a scratch folder and the one-time set-up. InitOnce installs the object behind Answers()
 * as the dialog service, and it stays installed between inputs, so what one run records is still
 * there in the next unless the entry clears it.
 */
#include "fuzz_targets.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace q40::fuzz {

const std::vector<Target>& Targets()
{
    static const std::vector<Target> targets = {
        {"frames", FuzzFrames, WriteFrameSeeds},
        {"config_open", FuzzConfigOpen, WriteConfigSeeds},
        {"settings", FuzzSettings, WriteSettingsSeeds},
        {"statements", FuzzStatements, WriteStatementSeeds},
        {"spreadsheet", FuzzSpreadsheet, WriteSpreadsheetSeeds},
    };
    return targets;
}

dialogs::ScriptedDialogs& Answers()
{
    static dialogs::ScriptedDialogs answers;
    return answers;
}

QString ScratchFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

void InitOnce()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qputenv("Q40_TIME_SCALE", "0");
    if (!QCoreApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps references to argc and argv, so they must outlive this call.
        static int argc = 1;
        static char name[] = "q40fuzz";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
    }
    // Files the program writes (settings, working copy) go to a folder of this run.
    static QTemporaryDir dataHome;
    qputenv("Q40_DATA_HOME", dataHome.path().toUtf8());
    // Answers() is built before the scope that uses it, so at exit it is destroyed after it.
    static dialogs::ScopedDialogs scope(Answers());
    if (!gDbSheetInfo)
        gDbSheetInfo = db::Database::open(paths::sheetInfoDbPath(), true);
    ResetLanguageCache();
}

void WriteSeed(const QString& folder, const QString& name, const QByteArray& bytes)
{
    // QFile does not create missing folders.
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(name));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

} // namespace q40::fuzz
