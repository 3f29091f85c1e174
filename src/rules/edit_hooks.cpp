/*
 * Connects the edit events of the sheets to the rule procedures. Each hook receives the sheet and
 * the grid that raised the event, finds out which of the sheet's two grids it is, and calls the
 * grdForm or grdToll procedure for that event. An event from any other grid passes without effect.
 */
#include "rules/edit_hooks.h"
#include "rules/after_edit.h"
#include "rules/cell_entry.h"
#include "rules/key_press.h"
#include "rules/second_grid.h"
#include "sheet/sheet_edit_hooks.h"

namespace q40 {

namespace {
// The second grid (grdToll) has rules of its own (the card ports of MMC 806, MMC 807).
bool isSheetGrid(SheetSurface& sheet, GridModel& grid)
{
    // Grids are told apart by address, so the hook must be handed the sheet's own grid object and
    // not a copy.
    return &grid == &sheet.grdForm();
}
bool isSecondGrid(SheetSurface& sheet, GridModel& grid)
{
    return &grid == &sheet.grdToll();
}
} // namespace

void InstallSheetEditRules()
{
    SheetEditHooks& hooks = sheetEditHooks();
    hooks.enterCell = [](SheetSurface& sheet, GridModel& grid) {
        if (isSheetGrid(sheet, grid))
            grdForm_EnterCell(sheet);
        else if (isSecondGrid(sheet, grid))
            grdToll_EnterCell(sheet);
    };
    // cancel is passed on by reference, so what the called procedure writes reaches whoever raised
    // the event; keyAscii and keyCode below work the same way.
    hooks.beforeEdit = [](SheetSurface& sheet, GridModel& grid, int row, int col, bool& cancel) {
        if (isSheetGrid(sheet, grid))
            grdForm_BeforeEdit(sheet, row, col, cancel);
        else if (isSecondGrid(sheet, grid))
            grdToll_BeforeEdit(sheet, row, col, cancel);
    };
    hooks.keyPressEdit = [](SheetSurface& sheet, GridModel& grid, int row, int col, int& keyAscii) {
        if (isSheetGrid(sheet, grid))
            grdForm_KeyPressEdit(sheet, row, col, keyAscii);
        else if (isSecondGrid(sheet, grid))
            grdToll_KeyPressEdit(sheet, row, col, keyAscii);
    };
    hooks.afterEdit = [](SheetSurface& sheet, GridModel& grid, int row, int col) {
        if (isSheetGrid(sheet, grid))
            grdForm_AfterEdit(sheet, row, col);
        else if (isSecondGrid(sheet, grid))
            grdToll_AfterEdit(sheet, row, col);
    };
    hooks.dblClick = [](SheetSurface& sheet, GridModel& grid) {
        if (isSheetGrid(sheet, grid))
            grdForm_DblClick(sheet);
        else if (isSecondGrid(sheet, grid))
            grdToll_DblClick(sheet);
    };
    hooks.keyDown = [](SheetSurface& sheet, GridModel& grid, int& keyCode, int shift) {
        if (isSheetGrid(sheet, grid))
            grdForm_KeyDown(sheet, keyCode, shift);
        else if (isSecondGrid(sheet, grid))
            grdToll_KeyDown(sheet, keyCode, shift);
    };
}

} // namespace q40
