#pragma once
#include "core/mmc_list.h"
#include <optional>

// The sheet code's questions to the MMC list (gMmcList).
namespace q40 {

// The entry named by gSelectedMmc, when it names one.
const MmcListEntry* SelectedMmcEntry();
const MmcListEntry* MmcEntryAt(int index);
int MmcListCount();

// MMC 709 shows its sub-items 7091 and 7092 in the same window: where the list is asked for
// the window's MMC, both count as 709.
int ListMmcOf(int sheetMmc);

} // namespace q40
