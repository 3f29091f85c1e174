/*
 * Gathers the group's registrations in one call: each helper enters its own sheets with their fill
 * and save procedures, and the last step adds printing.
 */
#include "mmc/400/group_400.h"
#include "mmc/400/print_400.h"
#include "print/print_registry.h"

namespace q40 {

// The group of MMC 400-499 and 4251: trunk sheets (see mmc/mmc_groups.h).
void RegisterMmcGroup_400()
{
    RegisterTrunkOptionSheets();
    RegisterTrunkPortListSheet();
    RegisterTrunkStatusSheet();
    RegisterTrunkLineSheets();
    RegisterTrunkSettingSheets();
    RegisterTenantTrunkSheet();
    RegisterTrunkDeviceSheets();
    RegisterTrunkCardSheets();
    RegisterTrunkWideSheets();
    RegisterTrunkEntrySheet();
    RegisterTrunkPortSettingSheets();
    RegisterTrunkPortTextSheets();
    // One function serves the whole group; it gets the MMC number as an argument.
    RegisterPrintLayout(PrintGroup::Mmc400, &PrintDataOfMmc_400);
}

} // namespace q40
