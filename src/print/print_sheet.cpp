/*
 * Detaches printing from the sheet window: control values go into a plain struct and the cells
 * into a second grid. What is printed later therefore does not change when the sheet does.
 */
#include "print/print_sheet.h"
#include "mmcapi/mmc_registry.h"
#include "mmcapi/sheet_surface.h"

namespace q40 {

PrintSheet PrintSheet::from(SheetSurface& sheet, const QString& caption)
{
    PrintSheet s;
    s.mmc = sheet.txtMmc().number();
    s.caption = caption;
    s.tenantVisible = sheet.cboTenant().visible();
    s.tenantLabel = sheet.lblTenant().caption();
    s.tenantText = sheet.cboTenant().text();
    s.groupIndex = sheet.cboGroup().listIndex();
    s.groupText = sheet.cboGroup().text();
    s.groupLabel = sheet.lblGroup().caption();
    s.groupIndexCaption = sheet.lblIndex2().caption();
    // The index is -1 without a selection, and cboSort may be shorter than cboGroup; in either
    // case groupKey stays empty.
    if (s.groupIndex >= 0 && s.groupIndex < sheet.cboSort().listCount())
        s.groupKey = sheet.cboSort().list(s.groupIndex);
    return s;
}

GridModel& PrintSourceGrid(SheetSurface& sheet, int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    // An MMC that is not registered, or that names no grid of its own, prints from grdForm. The
    // result refers to the sheet's own grid, hence the copy.
    return procs && procs->printedGrid ? procs->printedGrid(sheet) : sheet.grdForm();
}

void CopyPrintGrid(const GridModel& from, GridModel& to)
{
    to.setRedraw(false);
    to.setFixedRows(from.fixedRows());
    to.setFixedCols(from.fixedCols());
    // The size is set before the loops, which write to each row and column of the source.
    to.setRows(from.rows());
    to.setCols(from.cols());
    for (int r = 0; r < from.rows(); ++r) {
        to.setRowHeight(r, from.rowHeight(r));
        to.setRowHidden(r, from.rowHidden(r));
        for (int c = 0; c < from.cols(); ++c)
            to.setTextMatrix(r, c, from.textMatrix(r, c));
    }
    for (int c = 0; c < from.cols(); ++c) {
        to.setColWidth(c, from.colWidth(c));
        to.setColHidden(c, from.colHidden(c));
    }
    to.setRedraw(true);
}

} // namespace q40
