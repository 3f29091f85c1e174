#pragma once
#include "platform/db/field_def.h"
#include <QVariant>

namespace q40::db {

// How a value becomes the content of a field, as the original engine converts it on write:
// numbers to integer fields are rounded half to even (2.5 -> 2, 3.5 -> 4), numeric text converts
// ("12" -> 12), Yes/No is 0 or -1. Throws DbError: TypeMismatch for text that is no number (or
// no date), Overflow for a number outside the type, FieldTooSmall for a text longer than Text(n).
// Null (an invalid QVariant) stays Null.
QVariant convertForField(const FieldDef& field, const QVariant& value);

// A stored value as the field's type reads it: integers and Yes/No as int, Single and Double as
// double, texts as QString, Null as an invalid QVariant.
QVariant valueFromStorage(const FieldDef& field, const QVariant& stored);

// Rounds half to even, as the original engine does when a fraction meets an integer field.
double roundHalfToEven(double x);

} // namespace q40::db
