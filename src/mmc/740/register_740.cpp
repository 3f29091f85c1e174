// The group of MMC 740-799: per-port, per-tenant and list sheets, and the print-only sheets
// 750-757. Its registration: the MMCs, print layouts and editing rules it brings
// (see mmc/mmc_groups.h).
#include "core/globals.h"
#include "mmc/740/group_740.h"
#include "mmc/740/print_740.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "print/print_registry.h"

namespace q40 {

namespace mmc740 {

QString Cell(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

void DeleteRecordsOf(int mmc, const int* tenant)
{
    if (tenant)
        gDbConfig->execute(QStringLiteral("DELETE * FROM %1 WHERE tenant_no = ?").arg(mmc), {*tenant});
    else
        gDbConfig->execute(QStringLiteral("DELETE * FROM %1").arg(mmc));
}

} // namespace mmc740

std::optional<std::pair<int, int>> ClosedWithOption39()
{
    if (!gOptOn39)
        return std::nullopt;
    return std::pair{2332, 2333};
}

void RegisterMmcGroup_740()
{
    RegisterPortSheets_740();
    RegisterTenantSheets_740();
    RegisterDestinationList_759();
    RegisterEntryLists_760();
    RegisterValueLists_762();
    RegisterRoutingTable_763();
    for (const int summary : {750, 756, 757})
        RegisterMmc(summary, {.layoutOnly = "a summary that only prints: the sheet shows what its "
                                            "layout draws, nothing is saved"});
    // The code summary is view only: what the layout draws, with no edit and no save.
    RegisterMmc(755, {.fill = [](MmcContext&) {}});
    RegisterPrintLayout(PrintGroup::Mmc740, &PrintDataOfMmc_740);
}

} // namespace q40
