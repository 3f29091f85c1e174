/*
 * Passes the MMC number, tenant and group unchanged to the common fill and save routines,
 * returning the save's result.
 */
#include "mmc/800/group_800.h"
#include "mmc/common/mmc_registry.h"

namespace q40 {

void Set_SheetOfMmc_800(SheetSurface& sheet, int mmc, int tenant, int group)
{
    FillMmcSheet(sheet, mmc, tenant, group);
}

bool Update_DataToDbOfMmc_800(SheetSurface& sheet, int mmc, int tenant, int group)
{
    return SaveMmcSheet(sheet, mmc, tenant, group);
}

} // namespace q40
