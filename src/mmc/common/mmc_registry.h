#pragma once
#include "mmc/common/mmc_context.h"

// One table of per-MMC procedures for every group. A group registers each of its MMCs once
// (RegisterMmc) from its registration function (src/mmc/mmc_groups.h), and its dispatch
// procedures (Set_SheetOfMmc_NNN, Update_DataToDbOfMmc_NNN) hand the call to FillMmcSheet and
// SaveMmcSheet.
namespace q40 {

// A later registration of a number replaces the earlier one.
void RegisterMmc(int mmc, MmcProcs procs);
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
