/*
 * Runs the fill or save of an MMC's description under a dispatch row's rule. FillMmcSheet and
 * SaveMmcSheet use the default rule, while MmcSheetProcs binds a given rule into the pair of
 * callbacks a row registers.
 */
#include "sheet/mmc_sheet_procs.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

namespace {

void fill(SheetSurface& sheet, int mmc, int tenant, int group, MmcRowRule rule)
{
    const MmcProcs* procs = FindMmc(mmc);
    // An MMC without a fill is not in this build, unless its description says why it needs none.
    if (rule.fillRequired && (!procs || (!procs->fill && !procs->layoutOnly)))
        throw MmcNotInBuild(mmc);
    // With opensTable set, an MMC without a fill still goes on, so a file lacking its table fails
    // here as well.
    if (!rule.opensTable && (!procs || !procs->fill))
        return;
    MmcContext context(sheet, mmc, tenant, group, gRsItemSelect.get(), gRsItemDefault.get());
    if (rule.opensTable)
        context.table();
    if (procs && procs->fill)
        procs->fill(context);
}

bool save(SheetSurface& sheet, int mmc, int tenant, int group, MmcRowRule rule)
{
    const MmcProcs* procs = FindMmc(mmc);
    // Comes before the table is opened, so an MMC with nothing to write succeeds even under
    // opensTableToSave.
    if (!procs || !procs->save)
        return true;
    MmcContext context(sheet, mmc, tenant, group, gRsSaveItemSelect.get(), gRsSaveItemDefault.get());
    if (rule.opensTableToSave)
        context.table();
    return procs->save(context);
}

} // namespace

void FillMmcSheet(SheetSurface& sheet, int mmc, int tenant, int group)
{
    fill(sheet, mmc, tenant, group, {});
}

bool SaveMmcSheet(SheetSurface& sheet, int mmc, int tenant, int group)
{
    return save(sheet, mmc, tenant, group, {});
}

SheetGroupProcs MmcSheetProcs(MmcRowRule rule)
{
    // The rule is captured by value because the callbacks outlive this call.
    return {[rule](SheetSurface& sheet, int mmc, int tenant, int group) { fill(sheet, mmc, tenant, group, rule); },
            [rule](SheetSurface& sheet, int mmc, int tenant, int group) {
                return save(sheet, mmc, tenant, group, rule);
            }};
}

} // namespace q40
