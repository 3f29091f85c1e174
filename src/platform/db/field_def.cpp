/*
 * Translates between a field's type and the type name used in a table's DDL. declaredType writes
 * one fixed name for each type, and parseDeclaredType reads that name or a synonym back into the
 * type and size of a FieldDef. The two must stay in step: a name written by the first has to be in
 * the synonym list of the second, or the column could not be read back.
 */
#include "platform/db/field_def.h"

#include <QRegularExpression>

namespace q40::db {

namespace {
constexpr int kDefaultTextSize = 255;  // "TEXT" without a size means Text(255), as in the original DDL
}

QString declaredType(const FieldDef& field)
{
    switch (field.type) {
    case FieldType::Byte: return QStringLiteral("BYTE");
    // INTEGER would not do here, because parseDeclaredType reads that name as Long.
    case FieldType::Integer: return QStringLiteral("SHORT");
    case FieldType::Long: return QStringLiteral("LONG");
    case FieldType::Single: return QStringLiteral("SINGLE");
    case FieldType::Double: return QStringLiteral("DOUBLE");
    // A size of 0 or less is written as TEXT(255), so the DDL carries an explicit limit.
    case FieldType::Text: return QStringLiteral("TEXT(%1)").arg(field.size > 0 ? field.size : kDefaultTextSize);
    // "MEMO" would give the column numeric affinity in SQLite, which turns a text such as
    // "0123" into the number 123; "LONGTEXT" is the other name of the same type and keeps text.
    case FieldType::Memo: return QStringLiteral("LONGTEXT");
    case FieldType::YesNo: return QStringLiteral("BIT");
    case FieldType::DateTime: return QStringLiteral("DATETIME");
    }
    return {};
}

bool parseDeclaredType(const QString& declared, FieldDef& field)
{
    // One word with an optional size: "varchar( 20 )" gives VARCHAR and 20, while "DOUBLE
    // PRECISION" and "DECIMAL(10,2)" do not match.
    static const QRegularExpression pattern(
        QStringLiteral(R"(^\s*([A-Za-z][A-Za-z0-9]*)\s*(?:\(\s*(\d+)\s*\))?\s*$)"));
    const QRegularExpressionMatch m = pattern.match(declared);
    if (!m.hasMatch())
        return false;
    const QString name = m.captured(1).toUpper();
    const bool hasSize = m.capturedLength(2) > 0;
    const int size = hasSize ? m.captured(2).toInt() : 0;

    struct Synonym {
        const char* name;
        FieldType type;
    };
    // The original engine's DDL names and their usual synonyms ("INTEGER" there is 32-bit).
    static const Synonym synonyms[] = {
        {"BYTE", FieldType::Byte},
        {"TINYINT", FieldType::Byte},
        {"INTEGER1", FieldType::Byte},
        {"SHORT", FieldType::Integer},
        {"SMALLINT", FieldType::Integer},
        {"INTEGER2", FieldType::Integer},
        {"LONG", FieldType::Long},
        {"INT", FieldType::Long},
        {"INTEGER", FieldType::Long},
        {"INTEGER4", FieldType::Long},
        {"SINGLE", FieldType::Single},
        {"REAL", FieldType::Single},
        {"FLOAT4", FieldType::Single},
        {"DOUBLE", FieldType::Double},
        {"FLOAT", FieldType::Double},
        {"FLOAT8", FieldType::Double},
        {"TEXT", FieldType::Text},
        {"CHAR", FieldType::Text},
        {"VARCHAR", FieldType::Text},
        {"CHARACTER", FieldType::Text},
        {"MEMO", FieldType::Memo},
        {"LONGTEXT", FieldType::Memo},
        {"NOTE", FieldType::Memo},
        {"LONGCHAR", FieldType::Memo},
        {"BIT", FieldType::YesNo},
        {"YESNO", FieldType::YesNo},
        {"LOGICAL", FieldType::YesNo},
        {"BOOLEAN", FieldType::YesNo},
        {"DATETIME", FieldType::DateTime},
        {"DATE", FieldType::DateTime},
        {"TIME", FieldType::DateTime},
    };
    for (const Synonym& s : synonyms) {
        if (name != QLatin1String(s.name))
            continue;
        // Just the Text names take a size; LONG(4) and LONGTEXT(20) are refused here, before field
        // is touched.
        if (hasSize && s.type != FieldType::Text)
            return false;
        field.type = s.type;
        field.size = s.type == FieldType::Text ? (hasSize ? size : kDefaultTextSize) : 0;
        // TEXT(0) is refused, and so is a size too large for int, which toInt turns into 0. The
        // type and size in field are already overwritten by then, so use them only after true.
        return s.type != FieldType::Text || field.size > 0;
    }
    return false;
}

} // namespace q40::db
