// The group of MMC 800-819 and 8051: hardware and system sheets. Its registration: the
// MMCs, print layouts and editing rules it brings (see mmc/mmc_groups.h).
#include "mmc/800/access_sheets.h"
#include "mmc/800/group_800.h"
#include "mmc/800/print_800.h"
#include "mmcapi/mmc_registry.h"
#include "print/print_registry.h"

namespace q40 {

void RegisterMmcGroup_800()
{
    RegisterAccessSheets();
    RegisterPortTenantSheet();
    RegisterParameterSheets();
    RegisterCardMapSheet();
    RegisterTypeTableSheet();
    RegisterCardOptionSheets();
    RegisterSingleValueSheets();
    RegisterPairedOptionSheet();
    RegisterMmc(804, {.layoutOnly = "the port summary: printed from its sheet texts, nothing is "
                                    "read into the sheet or saved from it",
                      .printKeyIndex = 0});
    RegisterPrintLayout(PrintGroup::Mmc800, &PrintDataOfMmc_800);
}

} // namespace q40
