#pragma once
#include "dbgen/data_set.h"
#include "dbgen/problems.h"
#include <QString>

namespace q40::dbgen {

inline QString referenceFileName() { return QStringLiteral("SheetInfo_Q40.mdb"); }
inline QString templateFileName() { return QStringLiteral("init_Q40.mdb"); }

// Creates one database file with every table of the content's catalogue and its rows, in
// one transaction. Throws db::DbError when the database layer refuses something.
void writeDatabase(const DatabaseContent& content, const QString& path);

// Writes SheetInfo_Q40.mdb and init_Q40.mdb into `folder` (created when missing). Each is
// built in a temporary file beside its final name; only when both are complete are they
// renamed into place, so a failed run leaves the previous databases as they were. Returns
// false, with the reason in `problems`, on failure.
bool writeDatabases(const DataSet& data, const QString& folder, Problems& problems);

} // namespace q40::dbgen
