#pragma once
#include "mmcapi/sheet_surface.h"
#include <QString>

// Validators that compare the new value of (row, col) with the other cells of its column
// between the rows first and last (both included), and the procedure that keeps such a column
// in ascending order. They act only on a sheet window, like every validator; texts are
// compared exactly (case counts) after trimming blanks.
namespace q40 {

// Refused (text 2038) when another row of the range holds the same text. An empty new text
// never conflicts.
void CheckDuplicateInColumn(SheetSurface* sheet, int first, int last, int row, int col);
// Refused (text 2038) when another row's text begins the new text or the new text begins it
// (equal texts included). An empty new text never conflicts.
void CheckPrefixInColumn(SheetSurface* sheet, int first, int last, int row, int col);
// As CheckDuplicateInColumn, but rows holding the free value (a cell not in use) may repeat;
// refused with text 2036.
void CheckDuplicateInRange(SheetSurface* sheet, int first, int last, int row, int col, const QString& free);
// Sorts the column's cells of the range in ascending numeric order with the cells holding
// the free value at the end. No message; gEditAccepted is not touched.
void KeepColumnOrdered(SheetSurface* sheet, int first, int last, int col, const QString& free);

// Copies the cells firstCol..lastCol of `row` of grdForm to every other row whose station
// column (the last fixed column) shows the station paired (MMC 217) with this row's station in
// the sheet's tenant. Any sheet; nothing happens for a station without a partner.
void CopyToPairedStationRows(SheetSurface& sheet, int row, int firstCol, int lastCol);

} // namespace q40
