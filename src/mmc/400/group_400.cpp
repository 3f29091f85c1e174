/*
 * Passes the trunk group's fill and save calls unchanged to the common sheet functions, returning
 * the save's result.
 */
#include "mmc/400/group_400.h"
#include "mmc/common/mmc_registry.h"

namespace q40 {

void Set_SheetOfMmc_400(SheetSurface& sheet, int mmc, int tenant, int group)
{
    FillMmcSheet(sheet, mmc, tenant, group);
}

bool Update_DataToDbOfMmc_400(SheetSurface& sheet, int mmc, int tenant, int group)
{
    return SaveMmcSheet(sheet, mmc, tenant, group);
}

} // namespace q40
