#pragma once
#include "mmcapi/mmc_description.h"
#include <QString>
#include <QVariant>
#include <optional>

// Cell conversions through the MMC's value lists of a fill or save: option cells whose "not set"
// shows another code than the base, emptied cells that store a value of their own, and byte
// numbers shown with an offset.
namespace q40 {

// Null and 255 are "not set" in a byte field.
bool IsByteNotSet(const QVariant& stored);

// The value-list text of an option cell with base `base`; a field that is not set shows the
// text of code `notSetCode` (the base text unless the sheet says otherwise).
QString OptionText(MmcContext& context, const QVariant& stored, int base, int notSetCode = 0);
// The code of an option cell: its text's text_id less the base. An emptied cell stores
// `emptyCode` when the column names one; otherwise it is converted like a text the list does not
// hold, which stores 255 less the base (OptionCellCode).
int OptionCode(MmcContext& context, const QString& cell, int base, std::optional<int> emptyCode = std::nullopt);
// Whether the cell, as it stands (not trimmed), shows the value-list text of `textId`.
bool ShowsListText(MmcContext& context, const QString& cell, int textId);

// Value-list text of text number `textId` of the MMC (gRsItemSelect / gRsSaveItemSelect); an
// empty text when the list has none.
QString ListText(MmcContext& context, int textId);
// The code of a trimmed cell text: its code within the column's range of ten texts from `base`
// when one of them is that text, else its text number less `base`; a text that no text of the
// list matches (the empty text included) stores 255 less the base.
int CodeOfListText(MmcContext& context, const QString& text, int base = 0);
// The default text of a grid column: the item_default text whose number is the column.
QString DefaultTextOfColumn(MmcContext& context, int col);

// A number cell: the trimmed text as a whole decimal number, less `offset`; 255 when it is
// empty, not a number or does not fit a byte below 255.
int ByteNumberOfCell(const QString& cell, int offset = 0);
// The same, with the value an emptied cell stores.
int ByteNumberOfCell(const QString& cell, int offset, int emptyValue);

} // namespace q40
