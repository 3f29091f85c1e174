/*
 * Hands the fill and save calls for the network sheets on to the shared functions, arguments
 * unchanged.
 */
#include "mmc/820/group_820.h"
#include "mmc/common/mmc_registry.h"

namespace q40 {

void Set_SheetOfMmc_820(SheetSurface& sheet, int mmc, int tenant, int group)
{
    FillMmcSheet(sheet, mmc, tenant, group);
}

bool Update_DataToDbOfMmc_820(SheetSurface& sheet, int mmc, int tenant, int group)
{
    return SaveMmcSheet(sheet, mmc, tenant, group);
}

} // namespace q40
