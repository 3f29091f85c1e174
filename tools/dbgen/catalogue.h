#pragma once
#include "dbgen/problems.h"
#include "platform/db/field_def.h"
#include <QString>
#include <QStringList>
#include <vector>

namespace q40::dbgen {

// One field of a table as the catalogue declares it: its place in the table (its index in
// TableSchema::fields), its type, default and the number of bytes it takes in a wire record.
struct FieldSchema {
    db::FieldDef def;
    int wireWidth = -1;  // -1: the field has no wire width (the table is not carried on the link)
    bool wireGiven = false;  // wire= written in the catalogue (else derived from the type)
    int since = 0;  // since=: the database version the field's meaning starts at (0: every version)
    Origin origin;
};

// One table: fields in table order (the program reads many of them by position).
struct TableSchema {
    QString name;
    std::vector<FieldSchema> fields;
    QStringList keys;       // key=...: the columns that name a row for translation files
    std::vector<int> items; // item=...: wire item ids whose record layout is this table
    Origin origin;

    int fieldIndex(const QString& name) const;  // case-insensitive; -1 when unknown
    const FieldSchema* field(const QString& name) const;
    bool hasField(const QString& name) const { return fieldIndex(name) >= 0; }
    bool hasApplicability() const;  // country, System and Version present
    QStringList languageFields() const;  // the language columns the table has, in table order
    db::TableDef tableDef() const;
};

// The tables of one database, in declaration order (files by name, then lines).
class Catalogue {
public:
    const std::vector<TableSchema>& tables() const { return tables_; }
    const TableSchema* find(const QString& name) const;  // case-insensitive
    void add(TableSchema table) { tables_.push_back(std::move(table)); }

private:
    std::vector<TableSchema> tables_;
};

// Reads every *.schema file of a folder (sorted by file name). `relativeTo` is the data
// folder, so that problems name files as a contributor sees them. Problems are added, never
// thrown; a table with a broken line is still declared with the fields that could be read.
Catalogue readCatalogue(const QString& folder, const QString& relativeTo, Problems& problems);
// Parses the text of one schema file into `catalogue` (used by readCatalogue and by tests).
void parseCatalogueText(const QString& text, const QString& fileName, Catalogue& catalogue, Problems& problems);

// The wire width a field has when the catalogue gives none: BYTE 1, SHORT 2, TEXT(n) n;
// -1 for the other types, which must say wire= when their table is carried on the link.
int naturalWireWidth(const db::FieldDef& field);

} // namespace q40::dbgen
