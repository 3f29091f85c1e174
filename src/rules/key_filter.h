#pragma once
#include "sheet/sheet_surface.h"

// The per-MMC key filter: for MMCs whose typing rule depends on the row, the column, the
// group shown or a neighbouring cell, which keys the open editor of grdForm takes. Most are
// item sheets with one setting per row, so the filter is a table of rows per MMC. A key outside
// its class is set to 0; a length limit n takes a key only while the editor's text (in bytes of
// the current code page, before the key) is shorter than n. An MMC without a table takes every
// key; a failure leaves the key as it was.
namespace q40 {

void CheckKeyOfMmc(SheetSurface* sheet, int mmc, int row, int col, int& keyAscii);

} // namespace q40
