#pragma once
#include "mmc/100/group_100.h"
#include <QString>
#include <QVariant>

// Cell conversions of the station option sheets (MMC 112 to 125) beyond the group's common
// cell kinds: option cells whose "not set" shows another code than the base, byte numbers shown
// with an offset, and the rule that an emptied or unknown cell is stored as "not set" (255),
// never as a code the field was not meant to hold.
namespace q40 {

// Null and 255 are "not set" in a byte field.
bool IsByteNotSet(const QVariant& stored);

// The value-list text of an option cell with base `base`; a field that is not set shows the
// text of code `notSetCode` (the base text unless the sheet says otherwise).
QString OptionText(Mmc100Context& context, const QVariant& stored, int base, int notSetCode = 0);
// The code of an option cell: its text's text_id less the base; empty, unknown and out of the
// column's range: 255.
int OptionCode(Mmc100Context& context, const QString& cell, int base);
// Whether the cell, as it stands (not trimmed), shows the value-list text of `textId`.
bool ShowsListText(Mmc100Context& context, const QString& cell, int textId);

// A number cell: the trimmed text as a whole decimal number, less `offset`; 255 when it is
// empty, not a number or does not fit a byte below 255.
int ByteNumberOfCell(const QString& cell, int offset = 0);

} // namespace q40
