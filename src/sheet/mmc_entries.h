#pragma once
#include "core/mmc_list.h"
#include <optional>

// The sheet code's questions to the MMC list (gMmcList).
namespace q40 {

// The entry named by gSelectedMmc, when it names one.
const MmcListEntry* SelectedMmcEntry();
const MmcListEntry* MmcEntryAt(int index);
int MmcListCount();

// The MMC whose list entry stands for a window's MMC: its own, or the one its description names
// (a sub-item shown in its parent's window, MmcProcs::listedAs).
int ListMmcOf(int sheetMmc);

} // namespace q40
