#pragma once
#include "mmcapi/sheet_surface.h"

// The per-MMC key filter: for MMCs whose typing rule depends on the row, the column, the
// group shown or a neighbouring cell, which keys the open editor of grdForm takes. The MMC's
// description holds the filter (MmcEditRules::keys, mostly a table of rows, rules/key_classes.h).
// A refused key is set to 0. An MMC without a filter takes every key; a failure leaves the key
// as it was.
namespace q40 {

void CheckKeyOfMmc(SheetSurface* sheet, int mmc, int row, int col, int& keyAscii);

} // namespace q40
