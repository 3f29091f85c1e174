#pragma once
#include "platform/db/recordset.h"
#include <QString>
#include <QVariant>

// The three cell kinds of the station sheets, converted both ways: option cells (a small code
// shown as a value-list text, counted from the column's base text), station cells (a port
// shown as the station's number for the tenant) and text cells.
namespace q40 {

// Stored "not set" values: a byte option and a 16-bit port.
constexpr int kOptionNotSet = 255;
constexpr int kNoPort = -1;

// The value-list text of code `stored` of a column with base `base`; Null and 255 show the
// base text (the text of `base` itself).
QString OptionCellText(db::Recordset& itemSelect, const QVariant& stored, int base);
// The code of a cell text in a column with base `base`: the text's text_id less the base.
// A text the value list does not hold (the empty text included) stores 255 less the base: the
// "not set" mark seen through the column's base, which is what the system reads. A text of
// another column's range that would give a code no byte holds stores the same.
int OptionCellCode(db::Recordset& itemSelect, const QString& cellText, int base);
// "Not set" as an option column of base `base` stores it.
constexpr int OptionNotSetCode(int base) { return kOptionNotSet - base; }
// The text_id of a cell text with nothing subtracted (columns that store the text's own
// number); 255 for an empty cell or a text the list does not hold.
int OptionCellTextId(db::Recordset& itemSelect, const QString& cellText);

// The station number of a stored port for the tenant; Null and -1 show an empty cell, port
// 2000 the all-stations text.
QString StationCellText(const QVariant& stored, int tenant);
// The port of a station cell: -1 for an empty cell or a number no port has in the tenant;
// the all-stations text goes back to port 2000.
int StationCellPort(const QString& cellText, int tenant);

// A stored text, trimmed; Null shows an empty cell.
QString TextCellText(const QVariant& stored);
// What a text cell stores: its text trimmed (an empty cell stores the empty text).
QString TextCellValue(const QString& cellText);

// A stored number shown as it is; Null or the not-set value shows `notSetText`.
QString NumberCellText(const QVariant& stored, int notSet, const QString& notSetText);

} // namespace q40
