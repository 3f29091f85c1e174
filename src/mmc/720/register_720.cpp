#include "mmc/720/group_720.h"
#include "mmcapi/mmc_registry.h"
#include "print/print_registry.h"
#include "sheet/selector_procs.h"

namespace q40 {

// The group of MMC 720-739: the number plan and its group view, the key sheets, the card
// versions (view only) and the tenant tables; MMC 736 and 737 only print.
void RegisterMmcGroup_720()
{
    RegisterNumberPlan_724();
    SetNumberPlanByGroupNameProc(Set_SheetOfMmc_724_byGroupName);
    RegisterKeySheets_722();
    RegisterTenantOptions_725();
    RegisterCardVersions_727();
    RegisterNumberList_728();
    RegisterTenantEntries_729();
    RegisterSlotAndGroupLists_731();
    RegisterDestinations_732();
    for (const int summary : {736, 737})
        RegisterMmc(summary, {.layoutOnly = "a summary that only prints: the sheet shows what its "
                                            "layout draws, nothing is saved"});
    RegisterPrintLayout(PrintGroup::Mmc720, &PrintDataOfMmc_720);
}

} // namespace q40
