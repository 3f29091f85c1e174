#include "mmc/300/group_300.h"
#include "mmc/common/mmc_registry.h"
#include "print/print_registry.h"
#include "sheet/group_registry.h"

namespace q40 {

void Set_SheetOfMmc_300(SheetSurface& sheet, int mmc, int tenant, int group)
{
    FillMmcSheet(sheet, mmc, tenant, group);
}

bool Update_DataToDbOfMmc_300(SheetSurface& sheet, int mmc, int tenant, int group)
{
    return SaveMmcSheet(sheet, mmc, tenant, group);
}

// The group of MMC 300-399: its dispatch rows, its MMCs (307, 311, 313, 322 and 323 have no
// procedures), its print layouts (also MMC 433's) and its MMCs' editing rules.
void RegisterMmcGroup_300()
{
    RegisterSheetGroup(SheetGroup::G300, {Set_SheetOfMmc_300, Update_DataToDbOfMmc_300});
    RegisterStationSheets_300();
    RegisterGroupList_303();
    RegisterFlagMatrices_300();
    RegisterValueSheets_300();
    RegisterExchangeList_315();
    RegisterTableTexts_321();
    RegisterCardGains_324();
    RegisterPrintLayout(PrintGroup::Mmc300, &PrintDataOfMmc_300);
    RegisterEditingRules_300();
}

} // namespace q40
