/*
 * Fills the group selector by MMC number, clearing it first so that a repeated layout does not
 * double the entries, and numbers title cells in blocks.
 */
#include "mmc/100/layout_100.h"
#include "core/lang.h"
#include "sheet/port_rows.h"

namespace q40 {

namespace {

constexpr int kFirstPageText = 8700;
constexpr int kPageCount = 5;

void layOutSpeedDialStations(SheetSurface& sheet, int mmc, int tenant)
{
    ComboModel& stations = sheet.cboGroup();
    stations.clear();
    for (const PortRow& row : PortRowsOfMmc(mmc, tenant))
        stations.addItem(row.number);
}

// Columns numbered within their block: the title row holds 1, 2, ... from `first` to `last`.
void numberTitles(GridModel& grid, int first, int last)
{
    // Columns 9 to 14 get 1 to 6, and a grid with fewer columns ends the loop early.
    for (int col = first; col <= last && col < grid.cols(); ++col)
        grid.setTextMatrix(0, col, QString::number(col - first + 1));
}

void layOutPortStatusPages(SheetSurface& sheet)
{
    ComboModel& pages = sheet.cboGroup();
    pages.clear();
    for (int page = 0; page < kPageCount; ++page)
        pages.addItem(LoadTitleString(kFirstPageText + page));
    GridModel& grid = sheet.grdForm();
    // The titles go to row 0, which a grid without rows does not have.
    if (grid.rows() == 0)
        return;
    numberTitles(grid, 9, 14);
    numberTitles(grid, 23, 27);
    numberTitles(grid, 28, 67);
}

} // namespace

void Draw_SheetOfMmc_Exception_100(SheetSurface& sheet, int mmc, int tenant, int group)
{
    if (mmc == 105)
        layOutSpeedDialStations(sheet, mmc, tenant);
    else if (mmc == 108)
        layOutPortStatusPages(sheet);
}

} // namespace q40
