#include "mmc/860/group_860.h"
#include "mmc/common/mmc_registry.h"
#include "sheet/group_registry.h"
#include "sheet/sheet_dispatch.h"
#include <set>

namespace q40 {

namespace {

// The sheets of the tree that the two rows fill; one not registered yet is not in the build.
bool hasSheet(int mmc)
{
    static const std::set<int> sheets = {860, 862, 863, 867, 889, 890, 902, 990, 997};
    return sheets.contains(mmc);
}

void fill(SheetSurface& sheet, int mmc, int tenant, int group, bool openTable)
{
    const MmcProcs* procs = FindMmc(mmc);
    if ((!procs || !procs->fill) && hasSheet(mmc))
        throw MmcNotInBuild(mmc);
    MmcContext context(sheet, mmc, tenant, group, gRsItemSelect.get(), gRsItemDefault.get());
    if (openTable)
        context.table();
    if (procs && procs->fill)
        procs->fill(context);
}

bool save(SheetSurface& sheet, int mmc, int tenant, int group)
{
    const MmcProcs* procs = FindMmc(mmc);
    if (!procs || !procs->save)
        return true;
    MmcContext context(sheet, mmc, tenant, group, gRsSaveItemSelect.get(), gRsSaveItemDefault.get());
    return procs->save(context);
}

} // namespace

void Set_SheetOfMmc_850(SheetSurface& sheet, int mmc, int tenant, int group)
{
    fill(sheet, mmc, tenant, group, true);
}

// Outside the numbered groups only 902, 990 and 997 have tables; any other number keeps what
// the layout drew.
void Set_SheetOfMmc_900(SheetSurface& sheet, int mmc, int tenant, int group)
{
    fill(sheet, mmc, tenant, group, false);
}

bool Update_DataToDbOfMmc_860(SheetSurface& sheet, int mmc, int tenant, int group)
{
    return save(sheet, mmc, tenant, group);
}

bool Update_DataToDbOfMmc_900(SheetSurface& sheet, int mmc, int tenant, int group)
{
    return save(sheet, mmc, tenant, group);
}

} // namespace q40
