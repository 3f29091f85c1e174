#pragma once
#include "mmcapi/mmc_description.h"

// One table of per-MMC descriptions for every group. A group registers each of its MMCs once,
// with everything the MMC brings (its sheet, its editing rules, its own print layout, its report,
// its import), from its registration function (mmc/mmc_groups.h), which the program runs when it
// starts; the generic layers ask the descriptions (FindMmc).
namespace q40 {

// Registers the description of an MMC. Within one run of the group list (RunMmcRegistrationPass)
// a number is registered once: a second registration there is refused, the first kept, and the
// run reports the number. Outside a run a registration replaces the earlier one, editing rules
// and all (a test replacing a description). An MMC with editing rules and no sheet of its own is
// described with its rules alone: no fill or save, which the sheet dispatch treats as an MMC
// without procedures.
void RegisterMmc(int mmc, MmcProcs procs);
// The description of an MMC; null when no group registered it.
const MmcProcs* FindMmc(int mmc);
// Every described MMC, in ascending order.
std::vector<int> DescribedMmcs();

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
// in order.
std::vector<int> RunMmcRegistrationPass(const std::function<void()>& registrations);

// The MMC's own print layout for the frame of `frame`: null when its description holds none or
// one written for another frame.
const MmcPrintLayout* OwnPrintLayout(int mmc, PrintGroup frame);

// An uploadSelection: every record, ordered by `keys` (" ORDER BY " + keys).
std::function<std::optional<QString>(int groupShown)> UploadOrderedBy(const char* keys);

// A findColumn: the column before the last fixed one, where the row's name stands on sheets
// whose last fixed column holds something else.
int ColumnBeforeLastFixed(const GridModel& grid);

} // namespace q40
