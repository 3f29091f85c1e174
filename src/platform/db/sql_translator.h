#pragma once
#include "platform/db/field_def.h"
#include <QString>
#include <QStringList>
#include <QVariant>

namespace q40::db {

// A statement written as the program writes it for the original engine, read into what SQLite
// needs. Rules:
// - every identifier is quoted ("724", "index", "Default"); a bare number is a table name where
//   a table name stands (after FROM, INTO, UPDATE, TABLE, JOIN, in a FROM list);
// - only the structural words of the statement stay keywords: ORDER and GROUP only before BY,
//   TABLE only after CREATE/DROP/ALTER, SET only once in an UPDATE, so index, Default, End,
//   table, Start, key and group are ordinary field names;
// - "DELETE * FROM" loses its "*"; "..." is a text literal as in the original SQL, [x] a name;
//   True and False are -1 and 0; "&" joins texts; a trailing ";" and blanks are dropped;
// - a plain field in ORDER BY sorts with the case-insensitive text collation;
// - "SELECT ... INTO t [IN 'file'] FROM ..." and "CREATE TABLE" are recognised and handed back
//   in parts, because they are carried out by the layer rather than by one SQLite statement.
// Values are never part of the text: "?" placeholders pass through in order.
struct TranslatedSql {
    enum class Kind { Select,
                      Delete,
                      Update,
                      Insert,
                      CreateTable,
                      DropTable,
                      MakeTable,
                      Other };
    Kind kind = Kind::Other;
    QString sql;  // SQLite text; for MakeTable the SELECT that gives the rows

    // "SELECT * FROM <one table> [WHERE ...] [ORDER BY ...]": the table, so the record set is updatable.
    QString singleTable;
    bool hasOrderBy = false;
    // The statement over singleTable reads no other table (no subquery): its rows change only
    // when that table does.
    bool readsSingleTableAlone = false;

    // MakeTable: SELECT <columns> INTO <intoTable> [IN <file>] FROM <sourceTable> ...
    QString intoTable;
    bool intoOtherFile = false;
    QString intoFile;          // the file named by a literal
    int intoFileParam = -1;    // or the index of the "?" that gives it
    QStringList intoColumns;   // empty for "*"
    QString sourceTable;

    // CreateTable: the table the statement describes.
    TableDef createTable;
};

// Throws DbError(SyntaxError) on a statement it cannot read.
TranslatedSql translateJetSql(const QString& jetSql);

QString quoteIdentifier(const QString& name);   // "name", with " doubled
QString quoteTextLiteral(const QString& text);  // 'text', with ' doubled

} // namespace q40::db
