#pragma once
#include "mmcapi/edit_rules.h"
#include "mmcapi/sheet_surface.h"
#include <QString>

// The editing rules of an MMC beyond the rule tables: the events of the sheet grid ask the
// MMC's description (its rules, mmcapi/edit_rules.h); an MMC without a rule keeps what the
// tables decided.
namespace q40 {

// The digits and the characters of `extra`.
MmcKeySet DigitsAnd(const char* extra);

// The per-MMC after-edit rule of the sheet's MMC, with the MMC's value and default lists open.
// Does nothing on a sheet that is not a sheet window or for an MMC without a rule. A failure
// inside the rule reaches the caller (the after-edit event refuses the edit then).
void CheckAfterEditOfMmc(SheetSurface* sheet, int mmc, int row, int col, const QString& text);

// Decides whether the current cell may be edited: 2 when its KeyPressEdit digit is above 0,
// then the MMC's editability rule. Does nothing on a sheet that is not a sheet window.
void SetEditableOfCell(SheetSurface* sheet, int mmc, int row, int col);

// The per-MMC value list of a cell. Does nothing on a sheet that is not a sheet window.
void SetComboListOfMmc(SheetSurface* sheet, int mmc, int row, int col, int groupIndex);

// The editing rules of an MMC; an empty set for an MMC without a description.
const MmcEditRules& EditRulesOfMmc(int mmc);

} // namespace q40
