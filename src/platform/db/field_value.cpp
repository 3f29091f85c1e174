/*
 * Converts values on their way into a field and back out of storage. On write, convertForField
 * picks a conversion by the field's type; the numeric ones draw on numberOf, which reduces
 * numbers, booleans and numeric text to one finite double, and a value that does not fit leaves
 * through fail as a DbError. On read, valueFromStorage is lenient: it brings a stored value to the
 * type's usual QVariant form and hands back unchanged what it cannot convert. No state is kept
 * between calls.
 */
#include "platform/db/field_value.h"

#include "platform/db/db_error.h"
#include <QDateTime>
#include <cfloat>
#include <cmath>
#include <optional>

namespace q40::db {

namespace {

struct IntegerRange {
    qint64 min;
    qint64 max;
    const char* name;
};

IntegerRange rangeOf(FieldType type)
{
    switch (type) {
    case FieldType::Byte: return {0, 255, "Byte 0..255"};
    case FieldType::Integer: return {-32768, 32767, "Integer -32768..32767"};
    // toInteger calls this for Byte, Integer and Long, so the default stands for Long.
    default: return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), "Long"};
    }
}

bool isNumber(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool isText(const QVariant& v)
{
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray || v.typeId() == QMetaType::QChar;
}

// Reads the number with a decimal point whatever the user's locale: " 1.5 " gives 1.5, "1,5" gives
// nothing.
std::optional<double> numberFromText(const QString& text)
{
    bool ok = false;
    const double d = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(d))
        return std::nullopt;
    return d;
}

[[noreturn]] void fail(DbErrorCode code, const FieldDef& field, const QVariant& value, const char* what)
{
    throw DbError(code, QStringLiteral("Field '%1': %2 (%3)").arg(field.name, QLatin1String(what), value.toString()));
}

// The number a value stands for; true is -1 as in the original engine.
double numberOf(const FieldDef& field, const QVariant& value)
{
    // Bool is missing from isNumber's list, so it has to be handled before that test.
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? -1 : 0;
    if (isNumber(value)) {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            fail(DbErrorCode::Overflow, field, value, "number out of range");
        return d;
    }
    if (isText(value)) {
        if (const auto d = numberFromText(value.toString()))
            return *d;
    }
    // Reached by text that is no number and by types that are neither number nor text, such as a
    // date.
    fail(DbErrorCode::TypeMismatch, field, value, "not a number");
}

// Rounds first and checks the range afterwards, so the limit applies to the value that is stored.
// For a Byte, 255.4 becomes 255 and fits, while 255.5 becomes 256 and overflows.
QVariant toInteger(const FieldDef& field, const QVariant& value)
{
    const IntegerRange range = rangeOf(field.type);
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        const qint64 v = value.toLongLong();  // exact, also beyond double precision
        if (v < range.min || v > range.max)
            fail(DbErrorCode::Overflow, field, value, range.name);
        // The range check above keeps v within 32 bits, so the narrowing to int loses nothing.
        return QVariant(int(v));
    }
    const double rounded = roundHalfToEven(numberOf(field, value));
    if (rounded < double(range.min) || rounded > double(range.max))
        fail(DbErrorCode::Overflow, field, value, range.name);
    return QVariant(int(rounded));
}

// Tries the words first and leaves other text to numberOf: "Yes" gives -1, "0" gives 0, "2" gives
// -1, and "maybe" throws TypeMismatch.
QVariant toYesNo(const FieldDef& field, const QVariant& value)
{
    if (isText(value)) {
        const QString t = value.toString().trimmed().toLower();
        if (t == QLatin1String("true") || t == QLatin1String("yes") || t == QLatin1String("on"))
            return QVariant(-1);
        if (t == QLatin1String("false") || t == QLatin1String("no") || t == QLatin1String("off"))
            return QVariant(0);
    }
    return QVariant(numberOf(field, value) != 0 ? -1 : 0);
}

QString textOf(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double:
    case QMetaType::Float:
        // The shortest form that reads back as the same double, so 0.1 is written "0.1" and not
        // with a tail of digits.
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    case QMetaType::QDate:
        return value.toDate().toString(Qt::ISODate);
    default:
        return value.toString();
    }
}

QVariant toText(const FieldDef& field, const QVariant& value)
{
    QString text = textOf(value);
    // Memo has no limit and skips the check. A character outside the Basic Multilingual Plane
    // takes two QChars but counts once here, so it fits a field of size 1.
    if (field.type == FieldType::Text) {
        // Characters as SQLite's length() counts them, so the record set and the table's CHECK agree.
        const qsizetype characters = text.toUcs4().size();
        if (characters > field.size)
            fail(DbErrorCode::FieldTooSmall, field, value, "text longer than the field");
    }
    return QVariant(text);
}

QVariant toDateTime(const FieldDef& field, const QVariant& value)
{
    QDateTime when;
    if (value.typeId() == QMetaType::QDateTime)
        when = value.toDateTime();
    else if (value.typeId() == QMetaType::QDate)
        when = value.toDate().startOfDay();
    else if (isText(value)) {
        const QString t = value.toString().trimmed();
        // The formats are tried in turn, each one after the previous gave no valid time; a date
        // alone ends up as the start of that day.
        when = QDateTime::fromString(t, Qt::ISODate);
        if (!when.isValid())
            when = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!when.isValid())
            when = QDate::fromString(t, Qt::ISODate).startOfDay();
    }
    if (!when.isValid())
        fail(DbErrorCode::TypeMismatch, field, value, "not a date");
    // Dates are stored as text of one fixed form, largest unit first, so text order follows time
    // order. Milliseconds are dropped.
    return QVariant(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
}

} // namespace

double roundHalfToEven(double x)
{
    const double r = std::round(x);  // halves away from zero
    // The subtraction is exact and 0.5 has an exact binary form, so comparing with == is sound.
    // Halving, rounding and doubling then lands on the even neighbour: 2.5 gives round(1.25) = 1
    // and so 2; 3.5 gives round(1.75) = 2 and so 4.
    if (std::fabs(x - std::trunc(x)) == 0.5)
        return 2.0 * std::round(x / 2.0);
    return r;
}

QVariant convertForField(const FieldDef& field, const QVariant& value)
{
    // Null passes for every type. A null QString is still a valid QVariant, so it goes on to the
    // conversion of the field's type.
    if (!value.isValid())
        return QVariant();
    switch (field.type) {
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        return toInteger(field, value);
    case FieldType::Single: {
        const double d = numberOf(field, value);
        // Must come before the cast: converting a double beyond the float range to float is
        // undefined.
        if (std::fabs(d) > double(FLT_MAX))
            fail(DbErrorCode::Overflow, field, value, "Single");
        // Going through float drops the digits a Single cannot hold, so the value returned already
        // has the stored precision; 0.1 becomes about 0.100000001.
        return QVariant(double(float(d)));
    }
    case FieldType::Double:
        return QVariant(numberOf(field, value));
    case FieldType::Text:
    case FieldType::Memo:
        return toText(field, value);
    case FieldType::YesNo:
        return toYesNo(field, value);
    case FieldType::DateTime:
        return toDateTime(field, value);
    }
    return value;
}

QVariant valueFromStorage(const FieldDef& field, const QVariant& stored)
{
    if (!stored.isValid())
        return stored;
    switch (field.type) {
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
        if (stored.typeId() == QMetaType::Int)
            return stored;
        // toInt would round a fraction and cannot hold a large number, so 2.5 or 3000000000 found
        // in an integer column is returned as stored.
        return isNumber(stored) && stored.toDouble() == std::trunc(stored.toDouble())
                       && std::fabs(stored.toDouble()) <= double(std::numeric_limits<int>::max())
                   ? QVariant(stored.toInt())
                   : stored;
    case FieldType::Single:
    case FieldType::Double:
        return isNumber(stored) ? QVariant(stored.toDouble()) : stored;
    case FieldType::YesNo:
        return isNumber(stored) ? QVariant(stored.toDouble() != 0 ? -1 : 0) : stored;
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::DateTime:
        // Bytes are passed on as they are instead of being decoded into text.
        return stored.typeId() == QMetaType::QByteArray ? stored : QVariant(stored.toString());
    }
    return stored;
}

} // namespace q40::db
