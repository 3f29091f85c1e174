#pragma once
#include "platform/db/field_def.h"
#include <QString>
#include <QVariant>

namespace q40::dbgen {

// Turns the text of a cell (or of a catalogue default) into the value stored in a field of
// the given type, or says why it does not fit. An empty text is Null for every type but the
// texts (where it is the empty text); "\N" handling is the caller's.
//   BYTE 0..255, SHORT -32768..32767, LONG 32-bit: decimal integers ("+"/"-" allowed).
//   SINGLE, DOUBLE: decimal numbers with "." as the point.
//   TEXT(n): at most n characters; MEMO: any text.
//   BIT: 1, -1, 0, true, false, yes, no (any case); stored true/false.
//   DATETIME: ISO 8601 date or date and time.
struct ParsedValue {
    bool ok = false;
    QVariant value;  // invalid QVariant: Null
    QString error;   // why the text does not fit, when !ok
};
ParsedValue parseValue(const QString& text, const db::FieldDef& field);

// Says whether a value that is already typed (a number, a text) fits the field; used for
// values the generator makes itself.
bool valueFits(const QVariant& value, const db::FieldDef& field, QString* why = nullptr);

bool isNumericType(db::FieldType type);
bool isTextType(db::FieldType type);

// The spelling of a type in the catalogue: "BYTE", "SHORT", "TEXT(20)" ...
QString typeSpelling(const db::FieldDef& field);

} // namespace q40::dbgen
