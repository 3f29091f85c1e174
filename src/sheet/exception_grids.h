#pragma once
#include "sheet/sheet_surface.h"

// The grid parts of the layout exceptions: rows or columns made from the reference items of an
// MMC, the header rows of the wide view-only sheets, and the second grid of MMC 806 and 807.
namespace q40 {

// MMC 210, 500, 501, 506, 510, 514 and 823: one grdForm row per applicable item_info row of the
// MMC (its Id, its text, its default), the item names left-aligned.
void LayOutItemRows(GridModel& grid, int mmc);
// LayOutItemRows on the sheet's grdForm, as an MMC's layOut (MmcProcs::layOut).
void LayOutItemRowsOf(SheetSurface& sheet, int mmc, int tenant);
// MMC 300: one grdForm column per applicable item, only the names row shown.
void LayOutItemColumns(GridModel& grid);
// MMC 108 and 409: the titles of header row 0 from the MMC's sheet texts and running numbers.
void LayOutHeaderRow(GridModel& grid, int mmc);
// MMC 806: the port grid beside the card grid (its rows come with the fill).
void LayOutCardPortGrid(GridModel& toll);
// MMC 807: the eight-row second grid with its labels.
void LayOutMmc807SecondGrid(GridModel& toll);

} // namespace q40
