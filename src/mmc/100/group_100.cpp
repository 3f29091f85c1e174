/*
 * Passes the fill and the save of a 100 group sheet, arguments unchanged, to the common sheet
 * routines.
 */
#include "mmc/100/group_100.h"
#include "mmc/common/mmc_registry.h"

namespace q40 {

void Set_SheetOfMmc_100(SheetSurface& sheet, int mmc, int tenant, int group)
{
    FillMmcSheet(sheet, mmc, tenant, group);
}

bool Update_DataToDbOfMmc_100(SheetSurface& sheet, int mmc, int tenant, int group)
{
    return SaveMmcSheet(sheet, mmc, tenant, group);
}

} // namespace q40
