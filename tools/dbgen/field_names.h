#pragma once
#include "dbgen/catalogue.h"
#include "dbgen/problems.h"
#include <QString>

// The header of named field positions: for every catalogued table a namespace of constants, one
// per field, so that the program writes `record.field(F102::forward_option)` where it reads or
// writes a field by position. Generated at build time (q40fieldnames) from the same catalogue the
// databases are built from; docs/DATA.md describes the naming.
namespace q40::dbgen {

// The namespace of a table's names: "F" and the name for a table named by a number (F102,
// F20000), "F_" and the name otherwise (F_file_info, F_item_select).
QString tableNamespace(const QString& table);
// A field's name as an identifier: the catalogue's spelling, with "_" appended where that is a
// C++ keyword.
QString fieldIdentifier(const QString& field);

struct FieldNameFiles {
    QString header;  // the namespaces of constants the program includes
    QString list;    // the same names as table entries, for the data check
};

// Both texts for the catalogues of the configuration and the reference database; a table or
// field whose identifier would repeat another's is a problem.
FieldNameFiles fieldNameFiles(const std::vector<const Catalogue*>& catalogues, Problems& problems);

} // namespace q40::dbgen
