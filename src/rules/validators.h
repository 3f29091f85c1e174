#pragma once
#include "mmcapi/sheet_surface.h"
#include <QString>

// The range, length and address validators of the after-edit rules. Each acts only on a sheet
// window (nullptr or the file sheet: nothing happens), tests the new value of (row, col) of
// its grid grdForm, and either leaves the edit alone or refuses it: a message box, the old text
// (gOldCellText) back into the cell, gEditAccepted false. A validator never sets
// gEditAccepted true.
namespace q40 {

// Digits 0 to 9 only (bytes of the text in the current code page), value from min to max
// inclusive; "007" is 7, the empty text is 0. Any failure of the test, such as a number
// beyond 32 bits, is a refusal with the range message.
void CheckNumberRange(SheetSurface* sheet, int row, int col, int min, int max, const QString& text);
// The same on the second grid, grdToll.
void CheckNumberRangeToll(SheetSurface* sheet, int row, int col, int min, int max, const QString& text);
// At least n characters.
void CheckMinLength(SheetSurface* sheet, int row, int col, int n, int length);
// At most n characters; a longer text is offered a cut to n characters (Yes) or refused (No).
void CheckMaxLengthCut(SheetSurface* sheet, int row, int col, int n, int length);
// Exactly n characters.
void CheckExactLength(SheetSurface* sheet, int row, int col, int n, int length);
// A dotted IPv4 address (kept as typed), or twelve digits, which are rewritten as one
// (192168001010 becomes 192.168.1.10).
void CheckIpAddress(SheetSurface* sheet, int row, int col, const QString& text);

} // namespace q40
