#pragma once
#include "sheet/sheet_surface.h"
#include <functional>
#include <vector>

// The grid parts of the layout exceptions: rows or columns made from the reference items of an
// MMC, the header rows of the wide view-only sheets, and the second grid of MMC 806 and 807.
namespace q40 {

// What a sheet of item rows changes of the plain rows.
struct ItemRowsLayout {
    std::function<bool(int id)> leavesOut;   // an item the sheet does not show
    bool countryDefaults = false;            // the default column shows the country's default
};
// MMC 210, 500, 501, 506, 510, 514 and 823: one grdForm row per applicable item_info row of the
// MMC (its Id, its text, its default), the item names left-aligned.
void LayOutItemRows(GridModel& grid, int mmc, const ItemRowsLayout& rows = {});
// LayOutItemRows on the sheet's grdForm, as an MMC's layOut (MmcProcs::layOut).
void LayOutItemRowsOf(SheetSurface& sheet, int mmc, int tenant);
// MMC 300: one grdForm column per applicable item, only the names row shown.
void LayOutItemColumns(GridModel& grid);
// A run of header titles: columns firstCol to lastCol get the MMC's sheet texts (or, with
// `numbers`, the running numbers) from `from` on.
struct HeaderRun {
    int firstCol;
    int lastCol;
    int from;
    bool numbers = false;
};
// MMC 108 and 409: the titles of header row 0, run by run.
void LayOutHeaderRow(GridModel& grid, int mmc, const std::vector<HeaderRun>& runs);
// MMC 806: the port grid beside the card grid (its rows come with the fill).
void LayOutCardPortGrid(GridModel& toll);
// MMC 807: the eight-row second grid with its labels.
void LayOutMmc807SecondGrid(GridModel& toll);

} // namespace q40
