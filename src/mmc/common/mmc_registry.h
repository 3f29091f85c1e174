#pragma once
#include "mmc/common/mmc_context.h"
#include "sheet/group_registry.h"

// One table of per-MMC descriptions for every group. A group registers each of its MMCs once,
// with everything the MMC brings (its sheet, its editing rules, its own print layout), from its
// registration function (src/mmc/mmc_groups.h); the dispatch rows run them (MmcSheetProcs), the
// sheet, its selectors and its print ask them (FindMmc), and so do the editing rules
// (rules/mmc_rules.h).
namespace q40 {

// A later registration of a number replaces the earlier one, editing rules and all. Within one
// run of the group list a number is registered once: a second registration there is a mistake
// (RunMmcRegistrationPass). An MMC with editing rules and no sheet of its own is described with
// its rules alone: no fill or save, which the sheet dispatch treats as an MMC without procedures.
void RegisterMmc(int mmc, MmcProcs procs);
// The description of an MMC; null when no group registered it.
const MmcProcs* FindMmc(int mmc);

// A description an engine made (PortColumnsProcs ...) with what the MMC adds to it.
inline MmcProcs With(MmcProcs procs, const std::function<void(MmcProcs&)>& add)
{
    add(procs);
    return procs;
}
// A description an engine made with the MMC's editing rules.
inline MmcProcs WithRules(MmcProcs procs, MmcEditRules rules)
{
    procs.rules = std::move(rules);
    return procs;
}

// Runs `registrations` as one run of the group list and returns the MMCs registered twice in it,
// in order; a later registration of a number outside such a run (a test replacing one) is not
// counted.
std::vector<int> RunMmcRegistrationPass(const std::function<void()>& registrations);

// A findColumn: the column before the last fixed one, where the row's name stands on sheets
// whose last fixed column holds something else.
int ColumnBeforeLastFixed(const GridModel& grid);

// Runs the MMC's fill with the fill dispatcher's value lists. An MMC without a fill fills
// nothing. A failure reaches the caller (the fill dispatcher), which keeps the sheet from being
// saved so that layout defaults never overwrite records that could not be read.
void FillMmcSheet(SheetSurface& sheet, int mmc, int tenant, int group);
// Runs the MMC's save with the save dispatcher's value lists, inside its transaction. True for
// a view-only MMC (nothing to write); a failure reaches the dispatcher, which rolls back.
bool SaveMmcSheet(SheetSurface& sheet, int mmc, int tenant, int group);

// How a dispatch row runs the descriptions of its MMCs where it differs from FillMmcSheet and
// SaveMmcSheet.
struct MmcRowRule {
    // The MMC's table is opened before the fill (and before the save): a file without it fails.
    bool opensTable = false;
    bool opensTableToSave = false;
    // A described MMC without a fill is one this build does not fill yet (MmcNotInBuild).
    bool fillRequired = false;
};
// The fill and save of a dispatch row: the MMC's description run under the row's rule.
SheetGroupProcs MmcSheetProcs(MmcRowRule rule = {});

} // namespace q40
