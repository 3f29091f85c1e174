/*
 * Stacks the full-capacity file, the MMC list and a shown sheet area on top of a BenchSession. If
 * the session or the file fails, the constructor stops with ready_ still false, so check ready()
 * before use.
 */
#include "full_file_session.h"
#include "capacity/full_capacity.h"
#include "core/globals.h"
#include "core/mmc_list.h"
#include "mmc/mmc_groups.h"
#include "sheet/ui/sheet_area.h"
#include "core/system_options.h"

#include <cstdio>

namespace bench {

using namespace q40;

FullFileSession::FullFileSession()
{
    capacity::FullFileCounts counts;
    if (!session_.ready() || !MakeFullFile(filePath(), &counts))
        return;
    std::printf("full capacity: %d ports, %d cards, %d records in %d tables of one record per port\n",
                counts.ports, counts.cards, counts.records, counts.portTables);
    gFilePath = filePath();
    gPortBase = false;
    GetSystemOptions();   // as opening a file does: the hotel MMCs open only with the hotel option on
    RegisterMmcGroups();
    LoadMmcList(kMmcListTree, gMmcList);
    area_.resize(1200, 800);
    area_.show();
    InstallSheetArea(&area_);
    ready_ = true;
}

FullFileSession::~FullFileSession()
{
    // Withdraws the pointer while area_ still exists, since members are destroyed after this body.
    InstallSheetArea(nullptr);
}

QString FullFileSession::filePath() const
{
    return session_.filePath(QStringLiteral("full.QVM"));
}

} // namespace bench
