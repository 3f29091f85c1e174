#pragma once
#include "mmcapi/mmc_description.h"
#include <QString>
#include <QVariant>
#include <vector>

// Cell conversions the sheets of MMC 830-839 share beyond the declared cells
// (mmc/common/field_cells.h): whole numbers checked against their field, texts kept in runs of
// byte fields and cut to their run, and the value-list comparisons of the two-way choices.
namespace q40::net830 {

// The cell's text, trimmed; the empty text for a cell outside the grid.
QString CellText(const GridModel& grid, int row, int col);

// A number for a field of `min` to `max`, rounded half to even; anything else refuses the save
// naming the cell.
int WholeOrRefuse(MmcContext& context, int row, int col, double value, int min, int max);
// The number the cell's text begins with, as a byte (0 to 255).
int ByteOfCell(MmcContext& context, int row, int col);

// The longest start of `text` that takes at most `bytes` bytes in the code page of the
// language: a text longer than its run is cut to it, so it never reaches the fields after it.
QString CutToRun(const QString& text, int bytes);
// The codes of a text for a run of `length` fields, cut to the run, the rest `pad`.
std::vector<int> RunCodesOf(const QString& text, int length, int pad);
void SetRun(db::Recordset& record, int first, const std::vector<int>& codes);
void SetNulls(db::Recordset& record, int first, int count);

// Whether the cell's text equals the value-list text of `textId` (an exact comparison).
bool IsItemText(MmcContext& context, const QString& text, int textId);
QString ItemText(MmcContext& context, int textId);
QString DefaultText(MmcContext& context, int textId);

// The value of a field as a byte; nullopt for Null or a value outside 0 to 255.
std::optional<int> ByteOf(const QVariant& stored);

} // namespace q40::net830
