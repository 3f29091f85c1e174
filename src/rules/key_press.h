#pragma once
#include "mmcapi/sheet_surface.h"
#include <QString>

// The typing rules of the sheet grid grdForm: every key typed into the open editor passes the
// KeyPressEdit rule of its cell before it reaches the editor: a maximum length in bytes of the
// current code page, and a class of characters per rule digit. A refused key is set to 0,
// without a message. Enter moves the cursor down to the next row that is shown.
namespace q40 {

void grdForm_KeyPressEdit(SheetSurface& sheet, int row, int col, int& keyAscii);

// The characters the MMC's cells of rule digit 4 take (MmcEditRules::digitFourKeys); an MMC
// without a set takes every character. May set the key to 0.
void CheckKeyExtraChars(int mmc, int& keyAscii);

// Whether a pasted text fits the KeyPressEdit rule of (row, col) of the MMC as a whole: the old
// text always does; otherwise a rule row and digit must exist, the text must stay below the
// maximum byte count and its characters must pass the digit's class (digit 4: digits, and the
// MMC's own characters where its rules let a paste take them). False on a failure.
// The sheet window's Paste command uses it for MMC 708, 710, 714, 728 and 863.
bool CheckTextByKeyPressEdit(int mmc, int row, int col, const QString& text);

} // namespace q40
