#pragma once
#include <QString>

namespace q40 {

class GridModel;
class SheetSurface;

// What the print window and the print layouts read of the sheet window being printed,
// taken when the print window opens. The document is rebuilt from this, not from whichever
// sheet is active later: the print grid is a copy of this sheet, so its caption, tenant and
// group must stay with it.
struct PrintSheet {
    int mmc = 0;                 // the number txtMmc starts with
    QString caption;             // the sheet window's title
    bool tenantVisible = false;  // cboTenant
    QString tenantLabel;         // lblTenant
    QString tenantText;          // cboTenant
    int groupIndex = -1;         // cboGroup's ListIndex
    QString groupText;           // cboGroup
    QString groupLabel;          // lblGroup
    QString groupIndexCaption;   // lblIndex2: the group index shown, as digits
    QString groupKey;            // cboSort's entry at the group index (the number plan's group name)

    static PrintSheet from(SheetSurface& sheet, const QString& caption);
};

// The grid the print window copies: the second grid of MMC 807 while its group selector is
// on the second entry, the sheet grid otherwise.
GridModel& PrintSourceGrid(SheetSurface& sheet, int mmc);

// Copies what the print layouts read, in this order: fixed rows, fixed columns, rows,
// columns; then per row its height, hidden flag and texts; then per column its width and
// hidden flag.
void CopyPrintGrid(const GridModel& from, GridModel& to);

} // namespace q40
