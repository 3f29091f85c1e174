#pragma once
#include "mmcapi/sheet_surface.h"

// The events of the sheet grid grdForm that prepare a cell for editing: entering a cell keeps
// its old text and decides whether it may be edited; a double click or a key opens the editor;
// before the editor opens, the cell's value list is built from the BeforeEdit rule table or
// from the MMC's own list. Each ends quietly on a failure.
namespace q40 {

void grdForm_EnterCell(SheetSurface& sheet);
void grdForm_DblClick(SheetSurface& sheet);
// F1 runs the Help command; other keys open the editor on an editable cell, except plain
// arrow keys and Shift combinations.
void grdForm_KeyDown(SheetSurface& sheet, int& keyCode, int shift);
// Cancel is never set: whether the cell is edited is decided by Editable.
void grdForm_BeforeEdit(SheetSurface& sheet, int row, int col, bool& cancel);

} // namespace q40
