#pragma once
#include "dbgen/applicability.h"
#include "dbgen/catalogue.h"
#include "dbgen/problems.h"
#include <QString>
#include <QVariant>
#include <vector>

namespace q40::dbgen {

// One row of a table: a value per field in table order (an invalid QVariant is Null).
struct Row {
    std::vector<QVariant> values;
    Origin origin;
};

// The rows of one table, in the order they go into the database ("table order").
struct TableRows {
    TableSchema schema;
    std::vector<Row> rows;
};

// Read access to one row by field name, for the checks.
class RowRef {
public:
    RowRef(const TableSchema& schema, const Row& row) : schema_(schema), row_(row) {}
    QVariant value(const QString& field) const;  // Null when the table has no such field
    QString text(const QString& field) const { return value(field).toString(); }
    bool isNull(const QString& field) const;
    int number(const QString& field, int whenNull = 0) const;
    Applicability applicability() const;  // of a table with country, System and Version
    const Origin& origin() const { return row_.origin; }
    const Row& row() const { return row_; }

private:
    const TableSchema& schema_;
    const Row& row_;
};

// The catalogue of one database and the rows of each of its tables (one TableRows per
// catalogue table, in catalogue order, possibly without rows).
struct DatabaseContent {
    Catalogue catalogue;
    std::vector<TableRows> tables;

    const TableRows* table(const QString& name) const;  // case-insensitive; nullptr when unknown
    TableRows* table(const QString& name);
    // Rows of a table as RowRefs; empty when the table is unknown or has no rows.
    std::vector<RowRef> rowsOf(const QString& name) const;
};

// Everything under data/: the reference database and the template.
struct DataSet {
    QString folder;
    DatabaseContent reference;  // SheetInfo_Q40.mdb
    DatabaseContent templ;      // init_Q40.mdb
};

// Reads the catalogues (schema/reference, schema/config) and the rows (reference/<table>/*.tsv,
// template/<table>/*.tsv) of a data folder, applies translation files, fills the language
// columns that were left open with the English text, and adds the db_info rows of the tables
// that the catalogue marks as wire items. Structural problems (unknown tables or fields, values
// that do not fit, malformed lines) go to `problems`; rows with a bad cell are still kept with
// that cell Null, so that later checks see as much as possible.
DataSet loadDataSet(const QString& folder, Problems& problems);

} // namespace q40::dbgen
