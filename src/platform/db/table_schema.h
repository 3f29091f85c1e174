#pragma once
#include "platform/db/field_def.h"
#include <QString>
#include <vector>

// Table layouts as SQLite keeps them, and the DDL the layer writes. Internal to the database layer.
namespace q40::db::detail {

class Connection;

struct ColumnInfo {
    QString name;
    QString declared;     // the declared type as it stands in the table's DDL
    bool known = false;   // declared is one of the layer's field types, so `field` applies
    FieldDef field;       // name, type, size and default value
    QString defaultSql;   // the DEFAULT expression as SQLite keeps it; empty for none
};

// Fields in table order; throws DbError(NoSuchTable) when the table is missing.
std::vector<ColumnInfo> readColumns(Connection& connection, const QString& table, const QString& schema = QStringLiteral("main"));

// Checks the default against the type (DbError as a write would give).
ColumnInfo columnFromField(const FieldDef& field);

// CREATE TABLE with the declared types, the text collation on text columns, quoted names, the
// defaults, and CHECK constraints that hold raw INSERT and UPDATE statements to the types too.
QString createTableSql(const QString& qualifiedName, const std::vector<ColumnInfo>& columns);

} // namespace q40::db::detail
