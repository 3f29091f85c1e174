#pragma once
#include "rules/mmc_rules.h"
#include "mmcapi/sheet_surface.h"

// The editing rules of the card sheet (MMC 806) and the type table (MMC 807) beyond the rule
// tables, which the two MMCs' descriptions name (editing_rules_800.cpp): what the cells of their
// second grid grdToll take (the port list of a card, the second page of the type table), and
// the after-edit rules, cell entry, editability and value lists of their main grids.
// Edits of the card sheet change the card map arrays (sheet/card_config.h) at once; its save
// writes them back.
namespace q40 {

// The second grid of the card sheet, its card's port list: column 2 takes a device by the card
// in the slot, chosen from a list, and a choice changes the port's device at once.
MmcSecondGrid CardSheetPortList();
// The second grid of the type table, its second page: digits only, 1 to 16 in row 2 and 1 to 8
// elsewhere.
MmcSecondGrid TypeTableSecondPage();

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
