#include "platform/db/table_schema.h"

#include "platform/db/db_error.h"
#include "platform/db/field_value.h"
#include "platform/db/sql_translator.h"
#include "platform/db/sqlite_connection.h"
#include "platform/db/text_compare.h"

namespace q40::db::detail {

namespace {

QString sqlLiteral(const QVariant& value)
{
    if (!value.isValid())
        return QStringLiteral("NULL");
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return QString::number(value.toLongLong());
    case QMetaType::Double:
        // Seventeen significant digits let a double survive the trip through text: 0.1 is written
        // as 0.10000000000000001. A whole value such as 5.0 comes out as 5, so parseDefaultSql
        // reads it back as an integer.
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return quoteTextLiteral(value.toString());
    }
}

// The value of a DEFAULT expression as SQLite reports it: a number, a quoted text or NULL.
QVariant parseDefaultSql(const QString& sql)
{
    const QString text = sql.trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QVariant();
    // The size test keeps a lone quote from serving as both ends. Doubled quotes inside are
    // halved, so 'it''s' gives it's.
    if (text.size() >= 2 && text.front() == u'\'' && text.back() == u'\'')
        return QVariant(text.mid(1, text.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'")));
    // One pair of parentheses is dropped, so (-1) reads as -1. If no number results, the text is
    // returned with its parentheses.
    QString number = text;
    if (number.startsWith(u'(') && number.endsWith(u')'))
        number = number.mid(1, number.size() - 2);
    // Integers are tried first to keep all 64 bits exact; 9223372036854775808 is one too large and
    // falls through to double.
    bool ok = false;
    const qlonglong integer = number.toLongLong(&ok);
    if (ok)
        return QVariant(integer);
    const double d = number.toDouble(&ok);
    return ok ? QVariant(d) : QVariant(text);
}

QString constraint(const char* kind, const QString& field, const QString& condition)
{
    // Both parts go in through one arg call, so a field name containing %1 is not taken for a
    // placeholder.
    return QStringLiteral(" CONSTRAINT %1 CHECK (%2)").arg(quoteIdentifier(QLatin1String(kind) + field), condition);
}

// Null passes every check: the type check lists it, and a range or size condition on Null yields
// Null, which SQLite does not count as a failed CHECK. The type check is still needed beside a
// range, since abs('abc') is 0.0 in SQLite and would pass the Single limit.
QString checksFor(const FieldDef& field)
{
    const QString f = quoteIdentifier(field.name);
    auto typeIs = [&](const char* types) {
        return constraint("q40_type:", field.name, QStringLiteral("typeof(%1) IN (%2, 'null')").arg(f, QLatin1String(types)));
    };
    auto range = [&](const QString& condition) { return constraint("q40_range:", field.name, condition.arg(f)); };
    switch (field.type) {
    case FieldType::Byte:
        return typeIs("'integer'") + range(QStringLiteral("%1 BETWEEN 0 AND 255"));
    case FieldType::Integer:
        return typeIs("'integer'") + range(QStringLiteral("%1 BETWEEN -32768 AND 32767"));
    case FieldType::Long:
        return typeIs("'integer'") + range(QStringLiteral("%1 BETWEEN -2147483648 AND 2147483647"));
    case FieldType::Single:
        return typeIs("'integer', 'real'") + range(QStringLiteral("abs(%1) <= 3.4028234663852886e38"));
    case FieldType::Double:
        return typeIs("'integer', 'real'");
    case FieldType::Text:
        // SQLite's length counts characters of a text, not bytes, so 'Äbc' fits a size of 3.
        return typeIs("'text'")
               + constraint("q40_size:", field.name, QStringLiteral("length(%1) <= %2").arg(f, QString::number(field.size)));
    case FieldType::Memo:
    case FieldType::DateTime:
        return typeIs("'text'");
    case FieldType::YesNo:
        return typeIs("'integer'") + range(QStringLiteral("%1 IN (0, -1)"));
    }
    return {};
}

} // namespace

std::vector<ColumnInfo> readColumns(Connection& connection, const QString& table, const QString& schema)
{
    // Only the main schema's version is known here; an attached file's fields are read each time.
    const bool main = schema == QLatin1String("main");
    if (main) {
        if (const std::vector<ColumnInfo>* known = connection.cachedColumns(table))
            return *known;
    }
    StatementLease info = connection.cached(QStringLiteral("SELECT name, type, dflt_value FROM pragma_table_info(?, ?)"));
    info->bind(1, table);
    info->bind(2, schema);
    std::vector<ColumnInfo> columns;
    while (info->step()) {
        ColumnInfo column;
        column.name = info->columnValue(0).toString();
        column.declared = info->columnValue(1).toString();
        const QVariant dflt = info->columnValue(2);
        // A column without a DEFAULT clause reports Null and gets an empty defaultSql, which
        // createTableSql takes as no clause.
        column.defaultSql = dflt.isValid() ? dflt.toString() : QString();
        column.field.name = column.name;
        column.known = parseDeclaredType(column.declared, column.field);
        column.field.defaultValue = parseDefaultSql(column.defaultSql);
        // The conversion depends on the type parseDeclaredType has just found; for an unknown type
        // the plainly parsed default stays.
        if (column.known)
            column.field.defaultValue = valueFromStorage(column.field, column.field.defaultValue);
        columns.push_back(column);
    }
    if (columns.empty())
        throw DbError(DbErrorCode::NoSuchTable, QStringLiteral("No table '%1'").arg(table));
    if (main)
        connection.cacheColumns(table, columns);
    return columns;
}

ColumnInfo columnFromField(const FieldDef& field)
{
    if (field.name.isEmpty())
        throw DbError(DbErrorCode::SyntaxError, QStringLiteral("A field needs a name"));
    // The size becomes the limit in the length check, where 0 would admit only the empty text.
    if (field.type == FieldType::Text && field.size <= 0)
        throw DbError(DbErrorCode::SyntaxError, QStringLiteral("Text field '%1' needs a size").arg(field.name));
    ColumnInfo column;
    column.name = field.name;
    column.field = field;
    column.known = true;
    column.declared = declaredType(field);
    // The literal below is made from the converted default, so the DDL and the field agree on its
    // value.
    column.field.defaultValue = convertForField(field, field.defaultValue);
    if (column.field.defaultValue.isValid())
        column.defaultSql = sqlLiteral(column.field.defaultValue);
    return column;
}

QString createTableSql(const QString& qualifiedName, const std::vector<ColumnInfo>& columns)
{
    QStringList definitions;
    for (const ColumnInfo& column : columns) {
        QString definition = quoteIdentifier(column.name) + u' ' + column.declared;
        // DateTime is stored as text too but gets no COLLATE clause, so it compares by SQLite's
        // default binary order.
        if (column.known && (column.field.type == FieldType::Text || column.field.type == FieldType::Memo))
            definition += QStringLiteral(" COLLATE %1").arg(QLatin1String(kTextCollation));
        if (!column.defaultSql.isEmpty())
            definition += QStringLiteral(" DEFAULT %1").arg(column.defaultSql);
        if (column.known)
            definition += checksFor(column.field);
        definitions << definition;
    }
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(qualifiedName, definitions.join(QStringLiteral(", ")));
}

} // namespace q40::db::detail
