// The group of MMC 840-859, 8421 and 8511: IP station, wireless and status sheets. Its
// registration: the dispatch rows, MMCs, print layouts and editing rules it brings (see
// mmc/mmc_groups.h).
#include "mmc/840/group_840.h"
#include "sheet/group_registry.h"

namespace q40 {

void RegisterMmcGroup_840()
{
    RegisterSheetGroup(SheetGroup::G840, {Set_SheetOfMmc_840, Update_DataToDbOfMmc_840});
    RegisterIpStationSheets();
    RegisterSipPortSheet();
    RegisterIpItemSheets();
    RegisterIpPrintLayouts();
    RegisterEditingRules_840();
}

} // namespace q40
