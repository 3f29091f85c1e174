#pragma once
#include "sheet/mmc_list_pending.h"
#include <optional>

// The sheet code's questions to the MMC list (gMmcList).
namespace q40 {

// The entry named by gSelectedMmc, when it names one.
const MmcListEntry* SelectedMmcEntry();
// The index of the first entry, from 0, whose mmc_no is mmcNo; -1 when none.
int FindMmcListIndex(int mmcNo);
const MmcListEntry* MmcEntryAt(int index);
int MmcListCount();

// MMC 709 shows its sub-items 7091 and 7092 in the same window: where the list is asked for
// the window's MMC, both count as 709.
int ListMmcOf(int sheetMmc);

} // namespace q40
