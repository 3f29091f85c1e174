/*
 * Holds the steps validators share: the sheet window test, the refusal, and the index and MMC
 * numbers read from the sheet's controls.
 */
#include "rules/validator_protocol.h"
#include "platform/dialogs/dialog_service.h"
#include "rules/edit_state.h"

namespace q40::rules {

bool IsSheetWindow(const SheetSurface* sheet)
{
    return sheet && sheet->kind() == SheetKind::Window;
}

void Refuse(GridModel& grid, int row, int col, const QString& prompt, const QString& title)
{
    dialogs::dialogs().messageBox(prompt, title, dialogs::MsgIcon::Critical, dialogs::MsgButtons::OK);
    RefuseSilently(grid, row, col);
}

// Restores the cell passed in, not the grid's current one. gOldCellText must still hold that
// cell's text from before the edit.
void RefuseSilently(GridModel& grid, int row, int col)
{
    grid.setTextMatrix(row, col, gOldCellText);
    gEditAccepted = false;
}

int TenantIndexOf(SheetSurface& sheet)
{
    return sheet.lblIndex1().number();
}

int GroupIndexOf(SheetSurface& sheet)
{
    return sheet.lblIndex2().number();
}

int MmcOf(SheetSurface& sheet)
{
    return sheet.txtMmc().number();
}

} // namespace q40::rules
