/*
 * Routes a grid's cell, edit, key and double-click events to one shared set of hooks, telling each
 * hook which sheet and grid the event came from.
 */
#include "sheet/sheet_edit_hooks.h"

namespace q40 {

SheetEditHooks& sheetEditHooks()
{
    static SheetEditHooks hooks;
    return hooks;
}

void BindSheetEditHooks(SheetSurface& sheet, GridModel& grid)
{
    // The handlers keep bare pointers, so the sheet and the grid must outlive them.
    SheetSurface* s = &sheet;
    GridModel* g = &grid;
    GridEvents& e = grid.events();
    // Looked up at each event, so a hook set after binding still runs.
    e.enterCell = [s, g] {
        if (const auto& hook = sheetEditHooks().enterCell)
            hook(*s, *g);
    };
    // With no hook set, cancel keeps the value the grid passed in.
    e.beforeEdit = [s, g](int row, int col, bool& cancel) {
        if (const auto& hook = sheetEditHooks().beforeEdit)
            hook(*s, *g, row, col, cancel);
    };
    e.keyPressEdit = [s, g](int row, int col, int& keyAscii) {
        if (const auto& hook = sheetEditHooks().keyPressEdit)
            hook(*s, *g, row, col, keyAscii);
    };
    e.afterEdit = [s, g](int row, int col) {
        if (const auto& hook = sheetEditHooks().afterEdit)
            hook(*s, *g, row, col);
    };
    e.dblClick = [s, g] {
        if (const auto& hook = sheetEditHooks().dblClick)
            hook(*s, *g);
    };
    e.keyDown = [s, g](int& keyCode, int shift) {
        if (const auto& hook = sheetEditHooks().keyDown)
            hook(*s, *g, keyCode, shift);
    };
}

} // namespace q40
