#include "mmc/300/group_300.h"
#include "mmcapi/mmc_registry.h"
#include "print/print_registry.h"

namespace q40 {

// The group of MMC 300-399: its MMCs (307, 311, 313, 322 and 323 have no procedures), its
// print layouts (also MMC 433's) and its MMCs' editing rules.
void RegisterMmcGroup_300()
{
    RegisterStationSheets_300();
    RegisterGroupList_303();
    RegisterFlagMatrices_300();
    RegisterValueSheets_300();
    RegisterExchangeList_315();
    RegisterTableTexts_321();
    RegisterCardGains_324();
    RegisterPrintLayout(PrintGroup::Mmc300, &PrintDataOfMmc_300);
}

} // namespace q40
