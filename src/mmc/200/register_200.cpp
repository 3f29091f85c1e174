#include "mmc/200/group_200.h"
#include "mmc/200/print_200.h"
#include "mmcapi/mmc_registry.h"
#include "print/print_registry.h"

// The group of MMC 200-299: tenant and station sheets. Its registration: the MMCs, print
// layouts and editing rules it brings (see mmc/mmc_groups.h).
namespace q40 {

void RegisterMmcGroup_200()
{
    RegisterTenantSheets_200();
    RegisterPortSheets_200();
    RegisterPairSheet_200();
    RegisterTimePlanSheet_200();
    RegisterStationRecordSheet_200();
    for (const int summary : {213, 215, 216, 218, 220})
        RegisterMmc(summary, {.layoutOnly = "a summary: the sheet shows what its layout draws, "
                                            "nothing is read into it or saved from it"});
    RegisterPrintLayout(PrintGroup::Mmc200, &PrintDataOfMmc_200);
}

} // namespace q40
