#pragma once
#include "mmcapi/sheet_surface.h"

// The after-edit event of the sheet grid grdForm: the cell's new text is checked against the
// AfterEdit rule of its MMC, column or row (and the MMC's own rule), a refused edit gets the
// cell's old text back, an accepted one that changed the text marks the sheet as changed.
// Cut, Paste and Repeat of the sheet window run it cell by cell and read gEditAccepted.
namespace q40 {

void grdForm_AfterEdit(SheetSurface& sheet, int row, int col);

} // namespace q40
