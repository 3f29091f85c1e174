#include "full_file_session.h"
#include "capacity/full_capacity.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "mmc/mmc_groups.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "sheet/ui/sheet_area.h"

#include <QApplication>
#include <cstdio>

namespace bench {

using namespace q40;

struct FullFileSession::Answers {
    dialogs::ScriptedDialogs scripted;
    dialogs::ScopedDialogs scope{scripted};
};

void UseOffscreenUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void Settle()
{
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

FullFileSession::FullFileSession() : answers_(std::make_unique<Answers>())
{
    qputenv("Q40_DATA_HOME", dataHome_.path().toUtf8());
    gDbSheetInfo = db::Database::open(paths::sheetInfoDbPath(), true);
    ResetLanguageCache();
    InitCodeTables();
    capacity::FullFileCounts counts;
    QString error;
    if (!capacity::WriteFullCapacityFile(filePath(), &counts, &error)) {
        std::fprintf(stderr, "no configuration file at full capacity: %s\n", qPrintable(error));
        return;
    }
    std::printf("full capacity: %d ports, %d cards, %d records in %d tables of one record per port\n",
                counts.ports, counts.cards, counts.records, counts.portTables);
    gFilePath = filePath();
    gPortBase = false;
    RegisterMmcGroups();
    LoadMmcList(kMmcListTree, gMmcList);
    area_.resize(1200, 800);
    area_.show();
    InstallSheetArea(&area_);
    ready_ = true;
}

FullFileSession::~FullFileSession()
{
    InstallSheetArea(nullptr);
    gDbConfig.reset();
    gDbSheetInfo.reset();
}

QString FullFileSession::filePath() const
{
    return dataHome_.filePath(QStringLiteral("full.QVM"));
}

} // namespace bench
