/*
 * Keeps the description of each MMC in one map and runs its fill or save from there. A lookup
 * first makes sure the groups are registered, then the dispatch builds a context for that single
 * call and hands it to the registered procedure. The row rule decides whether a missing fill is an
 * error and whether the table is opened beforehand. A registration pass also notes the numbers
 * that were registered more than once.
 */
#include "mmc/common/mmc_registry.h"
#include "mmc/mmc_groups.h"
#include "sheet/sheet_dispatch.h"
#include <map>
#include <set>

namespace q40 {

namespace {

std::map<int, MmcProcs>& registry()
{
    static std::map<int, MmcProcs> procs;
    return procs;
}

// What the run of the group list under way has registered; null outside a run.
struct RegistrationPass {
    std::set<int> described;
    std::vector<int> twice;
};
RegistrationPass* gPass = nullptr;

void noteRegistration(int mmc)
{
    // insert() reports false for a number already in the set, so an MMC registered three times is
    // listed twice.
    if (gPass && !gPass->described.insert(mmc).second)
        gPass->twice.push_back(mmc);
}

void fill(SheetSurface& sheet, int mmc, int tenant, int group, MmcRowRule rule)
{
    const MmcProcs* procs = FindMmc(mmc);
    // An MMC without a fill is not in this build, unless its description says why it needs none.
    if (rule.fillRequired && (!procs || (!procs->fill && !procs->layoutOnly)))
        throw MmcNotInBuild(mmc);
    // With opensTable the work goes on even without a fill, so that an error in opening the table
    // still reaches the caller.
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
    // Having nothing to save counts as success; false comes only from a save procedure itself.
    if (!procs || !procs->save)
        return true;
    MmcContext context(sheet, mmc, tenant, group, gRsSaveItemSelect.get(), gRsSaveItemDefault.get());
    if (rule.opensTableToSave)
        context.table();
    return procs->save(context);
}

} // namespace

void RegisterMmc(int mmc, MmcProcs procs)
{
    EnsureMmcGroupsRegistered();   // the groups first, so that this registration is not replaced by them
    noteRegistration(mmc);
    // A later registration replaces the whole earlier description; nothing is merged.
    registry()[mmc] = std::move(procs);
}

std::vector<int> RunMmcRegistrationPass(const std::function<void()>& registrations)
{
    RegistrationPass pass;
    // The outer pass is put back on both ways out, because gPass points to a local that ends with
    // this call. An inner pass collects its own duplicates, apart from the outer one's.
    RegistrationPass* const outer = gPass;
    gPass = &pass;
    try {
        registrations();
    } catch (...) {
        gPass = outer;
        throw;
    }
    gPass = outer;
    return pass.twice;
}

const MmcProcs* FindMmc(int mmc)
{
    EnsureMmcGroupsRegistered();
    const auto it = registry().find(mmc);
    // Map entries stay in place when others are added, so the pointer outlives later
    // registrations; registering the same MMC again changes what it points to.
    return it == registry().end() ? nullptr : &it->second;
}

int ColumnBeforeLastFixed(const GridModel& grid)
{
    // Columns count from 0: with 3 fixed columns the last is 2 and this gives 1. Fewer than 2
    // fixed columns give a negative index.
    return grid.fixedCols() - 2;
}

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
    // The rule is captured by value, since the procedures are called after this function has
    // returned.
    return {[rule](SheetSurface& sheet, int mmc, int tenant, int group) { fill(sheet, mmc, tenant, group, rule); },
            [rule](SheetSurface& sheet, int mmc, int tenant, int group) {
                return save(sheet, mmc, tenant, group, rule);
            }};
}

} // namespace q40
