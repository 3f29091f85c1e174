/*
 * Converts cell text into typed values for database fields and explains why a text is refused.
 * parseValue settles text fields and blank cells itself and sends the rest to the parser for the
 * field's type. Each parser returns a ParsedValue with either a value or an error message, so bad
 * input does not throw. valueFits runs existing values through the same path, which keeps both
 * checks to one set of rules.
 */
#include "dbgen/value_parser.h"
#include <QDateTime>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace q40::dbgen {

using db::FieldType;

namespace {

struct IntRange {
    qint64 min;
    qint64 max;
};

// The default covers Long with the 32-bit range. Every range returned here fits an int, which
// parseInteger relies on when it narrows its result.
IntRange rangeOf(FieldType type)
{
    switch (type) {
    case FieldType::Byte: return {0, 255};
    case FieldType::Integer: return {-32768, 32767};
    default: return {std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()};
    }
}

ParsedValue fail(const QString& why) { return {false, {}, why}; }

ParsedValue parseInteger(const QString& text, const db::FieldDef& field)
{
    // The pattern refuses forms such as "1.5" or "0x10" before any conversion, so they are
    // reported as not whole numbers rather than as out of range.
    static const QRegularExpression integer(QStringLiteral("^[+-]?[0-9]+$"));
    const QString t = text.trimmed();
    if (!integer.match(t).hasMatch())
        return fail(QStringLiteral("'%1' is not a whole number (%2)").arg(text, typeSpelling(field)));
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    const IntRange r = rangeOf(field.type);
    // A digit string too long even for 64 bits clears ok and gets the same message as a plain
    // range error. For an Integer field, 32767 passes and 32768 is refused.
    if (!ok || v < r.min || v > r.max)
        return fail(QStringLiteral("%1 does not fit %2 (%3..%4)").arg(t, typeSpelling(field)).arg(r.min).arg(r.max));
    return {true, QVariant(int(v)), {}};
}

ParsedValue parseReal(const QString& text, const db::FieldDef& field)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok)
        return fail(QStringLiteral("'%1' is not a number (%2)").arg(text, typeSpelling(field)));
    // A SINGLE is checked for magnitude only, and the value is kept as a double. So 1e39 is
    // refused for SINGLE, whose limit is about 3.4e38, but accepted for DOUBLE; lost precision is
    // not reported.
    if (field.type == FieldType::Single && std::abs(v) > double(std::numeric_limits<float>::max()))
        return fail(QStringLiteral("%1 does not fit SINGLE").arg(text.trimmed()));
    return {true, QVariant(v), {}};
}

// Case and surrounding blanks are ignored. Other numbers are refused rather than taken as true, so
// "2" is an error.
ParsedValue parseBit(const QString& text)
{
    const QString t = text.trimmed().toLower();
    if (t == "1" || t == "-1" || t == "true" || t == "yes")
        return {true, QVariant(true), {}};
    if (t == "0" || t == "false" || t == "no")
        return {true, QVariant(false), {}};
    return fail(QStringLiteral("'%1' is not a Yes/No value (BIT: 1, -1, 0, true, false, yes, no)").arg(text));
}

ParsedValue parseDateTime(const QString& text)
{
    const QString t = text.trimmed();
    // The forms are tried in turn: ISO, then a blank between date and time, then a date alone,
    // which means midnight.
    QDateTime dt = QDateTime::fromString(t, Qt::ISODate);
    if (!dt.isValid())
        dt = QDateTime::fromString(t, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!dt.isValid()) {
        const QDate d = QDate::fromString(t, Qt::ISODate);
        if (d.isValid())
            dt = QDateTime(d, QTime(0, 0));
    }
    if (!dt.isValid())
        return fail(QStringLiteral("'%1' is not an ISO date or date and time (DATETIME)").arg(text));
    // The value is stored as ISO text, not as a QDateTime, so every accepted form ends up alike:
    // "2024-01-31 08:30:00" becomes "2024-01-31T08:30:00".
    return {true, QVariant(dt.toString(Qt::ISODate)), {}};
}

} // namespace

bool isNumericType(FieldType type)
{
    switch (type) {
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long:
    case FieldType::Single:
    case FieldType::Double: return true;
    default: return false;
    }
}

bool isTextType(FieldType type) { return type == FieldType::Text || type == FieldType::Memo; }

// These spellings go into the error messages. The enum's Integer is the 16-bit type and is spelled
// SHORT; the 32-bit type is LONG.
QString typeSpelling(const db::FieldDef& field)
{
    switch (field.type) {
    case FieldType::Byte: return QStringLiteral("BYTE");
    case FieldType::Integer: return QStringLiteral("SHORT");
    case FieldType::Long: return QStringLiteral("LONG");
    case FieldType::Single: return QStringLiteral("SINGLE");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    case FieldType::Text: return QStringLiteral("TEXT(%1)").arg(field.size);
    case FieldType::Memo: return QStringLiteral("MEMO");
    case FieldType::YesNo: return QStringLiteral("BIT");
    case FieldType::DateTime: return QStringLiteral("DATETIME");
    }
    return QStringLiteral("?");
}

// Text types are handled first because blanks matter there: an empty cell stays an empty text and
// surrounding blanks are kept. For the other types a blank cell means Null.
ParsedValue parseValue(const QString& text, const db::FieldDef& field)
{
    if (isTextType(field.type)) {
        // The length is counted in UTF-16 units, so a character outside the basic plane, such as
        // an emoji, takes two. Memo has no limit here.
        if (field.type == FieldType::Text && text.size() > field.size)
            return fail(QStringLiteral("text of %1 characters does not fit TEXT(%2): '%3'")
                            .arg(text.size())
                            .arg(field.size)
                            .arg(text));
        return {true, QVariant(text), {}};
    }
    if (text.trimmed().isEmpty())
        return {true, QVariant(), {}};
    switch (field.type) {
    case FieldType::Byte:
    case FieldType::Integer:
    case FieldType::Long: return parseInteger(text, field);
    case FieldType::Single:
    case FieldType::Double: return parseReal(text, field);
    case FieldType::YesNo: return parseBit(text);
    case FieldType::DateTime: return parseDateTime(text);
    default: break;
    }
    return fail(QStringLiteral("unknown field type"));
}

// Checks a value by turning it into text and parsing that again; a bool, for instance, becomes
// "true", which parseBit accepts. `why` may be null and is written only on failure, so a caller
// must not read it after success.
bool valueFits(const QVariant& value, const db::FieldDef& field, QString* why)
{
    // Null passes for every type; whether a field may be Null is not decided here.
    if (!value.isValid() || value.isNull())
        return true;
    const ParsedValue parsed = parseValue(value.toString(), field);
    if (!parsed.ok && why)
        *why = parsed.error;
    return parsed.ok;
}

} // namespace q40::dbgen
