/*
 * Passes fill and save calls for this group's sheets unchanged to the common functions, returning
 * the save's result.
 */
#include "mmc/200/group_200.h"
#include "mmc/common/mmc_registry.h"

namespace q40 {

void Set_SheetOfMmc_200(SheetSurface& sheet, int mmc, int tenant, int group)
{
    FillMmcSheet(sheet, mmc, tenant, group);
}

bool Update_DataToDbOfMmc_200(SheetSurface& sheet, int mmc, int tenant, int group)
{
    return SaveMmcSheet(sheet, mmc, tenant, group);
}

} // namespace q40
