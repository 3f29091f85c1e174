#pragma once
#include "mmc/common/mmc_context.h"

// One table of per-MMC descriptions for every group. A group registers each of its MMCs
// (RegisterMmc, RegisterMmcRules) from its registration function (src/mmc/mmc_groups.h); its
// dispatch procedures (Set_SheetOfMmc_NNN, Update_DataToDbOfMmc_NNN) hand the call to
// FillMmcSheet and SaveMmcSheet, and the editing rules ask the description (rules/mmc_rules.h).
namespace q40 {

// A later registration of a number replaces the earlier one; the editing rules registered for
// the number stay (they have a registration of their own).
void RegisterMmc(int mmc, MmcProcs procs);
// Sets the editing rules of an MMC, replacing any registered before. An MMC not registered yet
// gets a description with the rules alone: no fill or save, which the sheet dispatch treats as
// an MMC without procedures.
void RegisterMmcRules(int mmc, MmcEditRules rules);
// The procedures of an MMC; null when no group registered it.
const MmcProcs* FindMmc(int mmc);

// Runs the MMC's fill with the fill dispatcher's value lists. An MMC without a fill fills
// nothing. A failure reaches the caller (the fill dispatcher), which keeps the sheet from being
// saved so that layout defaults never overwrite records that could not be read.
void FillMmcSheet(SheetSurface& sheet, int mmc, int tenant, int group);
// Runs the MMC's save with the save dispatcher's value lists, inside its transaction. True for
// a view-only MMC (nothing to write); a failure reaches the dispatcher, which rolls back.
bool SaveMmcSheet(SheetSurface& sheet, int mmc, int tenant, int group);

} // namespace q40
