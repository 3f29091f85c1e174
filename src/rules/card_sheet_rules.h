#pragma once
#include "rules/mmc_rules.h"
#include "sheet/sheet_surface.h"

// The editing rules of the card sheet (MMC 806) and the type table (MMC 807) beyond the rule
// tables: the events of the second grid grdToll (the port list of a card, the second page of
// the type table), and the after-edit rules, cell entry, editability and value lists of their
// main grids, which the two MMCs' descriptions name (src/mmc/800/).
// Edits of the card sheet change the card map arrays (sheet/card_config.h) at once; its save
// writes them back.
namespace q40 {

// The six events of grdToll. Only MMC 806 (column 2, the device of a port) and MMC 807 take
// edits there; the cells of every other sheet's second grid cannot be typed into.
void grdToll_EnterCell(SheetSurface& sheet);
void grdToll_DblClick(SheetSurface& sheet);
void grdToll_KeyDown(SheetSurface& sheet, int& keyCode, int shift);
void grdToll_BeforeEdit(SheetSurface& sheet, int row, int col, bool& cancel);
void grdToll_KeyPressEdit(SheetSurface& sheet, int row, int col, int& keyAscii);
void grdToll_AfterEdit(SheetSurface& sheet, int row, int col);

// After-edit rules of grdForm: the card and the option of a slot (MMC 806), rows 2 and 11
// of the type table (MMC 807).
void CheckAfterEditOfCardSheet(MmcAfterEdit& call);
void CheckAfterEditOfTypeTable(MmcAfterEdit& call);

// Editability of the card sheet: the port list follows the entered row; the option is
// editable only for a slot that holds a card, the second card never.
void SetEditableOfCardSheet(MmcEditability& call);

// Entering a cell of the card sheet: the port list starts at its first cell and shows the slot
// of the entered row; Cut, Copy and Paste are off (they serve the port list).
void EnterCellOfCardSheet(SheetSurface& sheet, int row);

// The value lists of the card sheet: the cards a slot takes (column 1, by cabinet and row) and,
// for a slot holding a card, its option (column 2).
void SetComboListOfCardSheet(MmcValueList& call);

} // namespace q40
