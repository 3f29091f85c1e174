#pragma once
#include "mmcapi/sheet_surface.h"
#include "sheet/group_registry.h"

// The fill and save of the dispatch rows: each runs the description of the MMC (mmcapi/).
namespace q40 {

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
