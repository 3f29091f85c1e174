#pragma once
#include "mmcapi/sheet_surface.h"
#include "platform/db/recordset.h"
#include <QString>
#include <functional>
#include <memory>
#include <vector>

// The grid parts of the layout exceptions: rows made from the reference items of an MMC and the
// header rows of the wide view-only sheets, and the reference rows a sheet's own layout reads.
namespace q40 {

// The MMC's item_info rows in id order, of the reference database (DbError when it is not open).
std::unique_ptr<db::Recordset> OpenItemRows(int mmc);
// The MMC's mmc_text rows: its sheet texts, as GetItemText reads them.
std::unique_ptr<db::Recordset> OpenSheetTexts(int mmc);
// The default of an item row for the current country: one digit per country id in its Default.
QString CountryDefaultOf(const db::Recordset& rs);

// What a sheet of item rows changes of the plain rows.
struct ItemRowsLayout {
    std::function<bool(int id)> leavesOut;   // an item the sheet does not show
    bool countryDefaults = false;            // the default column shows the country's default
};
// One grdForm row per applicable item_info row of the MMC (its Id, its text, its default), the
// item names left-aligned.
void LayOutItemRows(GridModel& grid, int mmc, const ItemRowsLayout& rows = {});
// LayOutItemRows on the sheet's grdForm, as an MMC's layOut (MmcProcs::layOut).
void LayOutItemRowsOf(SheetSurface& sheet, int mmc, int tenant);
// A run of header titles: columns firstCol to lastCol get the MMC's sheet texts (or, with
// `numbers`, the running numbers) from `from` on.
struct HeaderRun {
    int firstCol;
    int lastCol;
    int from;
    bool numbers = false;
};
// The titles of header row 0, run by run.
void LayOutHeaderRow(GridModel& grid, int mmc, const std::vector<HeaderRun>& runs);

} // namespace q40
