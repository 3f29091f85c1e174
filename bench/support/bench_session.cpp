/*
 * Gives a measure its surroundings through process-wide state: environment variables, the scripted
 * dialogs and the shared handles gDbSheetInfo and gDbConfig. The session's constructor opens the
 * reference database, and its destructor releases both handles. The free functions work on the
 * same globals, so that destructor also lets go of whatever configuration gDbConfig then holds.
 */
#include "support/bench_session.h"
#include "capacity/full_capacity.h"
#include "core/capacity.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "app/install_program.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "shell/file_header.h"
#include "shell/new_file.h"

#include <QApplication>
#include <cstdio>

namespace bench {

using namespace q40;

// scope is built on scripted, so scripted must stay declared first; destruction runs in the
// reverse order.
struct BenchSession::Answers {
    dialogs::ScriptedDialogs scripted;
    dialogs::ScopedDialogs scope{scripted};
};

BenchSession::BenchSession() : answers_(std::make_unique<Answers>())
{
    qputenv("Q40_DATA_HOME", dataHome_.path().toUtf8());
    try {
        gDbSheetInfo = db::Database::open(paths::sheetInfoDbPath(), true);
    } catch (const db::DbError& e) {
        std::fprintf(stderr, "no reference database: %s\n", qPrintable(e.message()));
        return;
    }
    ResetLanguageCache();
    InitCodeTables();
    InstallProgram();   // as the program does when it starts
    ready_ = true;
}

// This body runs before the members are destroyed, so both handles are released before
// QTemporaryDir removes the data folder.
BenchSession::~BenchSession()
{
    gDbConfig.reset();
    gDbSheetInfo.reset();
}

dialogs::ScriptedDialogs& BenchSession::answers() { return answers_->scripted; }

bool MakeNewFile(const QString& path)
{
    gCountryId = 1;
    gSystemIndex = 1;
    gDbVersion = 411;
    InitSystemCapacity();
    header::FileHeader h;
    h.country = QStringLiteral("Germany");
    h.passcode = QStringLiteral("1234");
    if (!CreateConfigurationFile(path, h)) {
        std::fprintf(stderr, "no configuration file\n");
        return false;
    }
    return true;
}

bool MakeFullFile(const QString& path, capacity::FullFileCounts* counts)
{
    QString error;
    if (!capacity::WriteFullCapacityFile(path, counts, &error)) {
        std::fprintf(stderr, "no configuration file at full capacity: %s\n", qPrintable(error));
        return false;
    }
    return true;
}

void Settle()
{
    // processEvents leaves deferred deletions waiting when no event loop is running, so they are
    // sent explicitly first.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace bench
