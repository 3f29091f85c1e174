#pragma once
#include "mmcapi/sheet_surface.h"

// The six events of the second grid grdToll (the port list of a card, the second page of a
// table). The grid has no rule tables: what its cells take is the sheet's MMC's
// (MmcEditRules::secondGrid); the cells of an MMC without such rules cannot be typed into.
namespace q40 {

void grdToll_EnterCell(SheetSurface& sheet);
void grdToll_DblClick(SheetSurface& sheet);
void grdToll_KeyDown(SheetSurface& sheet, int& keyCode, int shift);
void grdToll_BeforeEdit(SheetSurface& sheet, int row, int col, bool& cancel);
void grdToll_KeyPressEdit(SheetSurface& sheet, int row, int col, int& keyAscii);
void grdToll_AfterEdit(SheetSurface& sheet, int row, int col);

} // namespace q40
