#pragma once
#include "platform/db/database.h"
#include <memory>

namespace q40::db {

// Opens a record set that only adds rows to `table` (AddNew, setField, Update): it reads none of
// the table's rows and holds none, and a row it adds is not read back, so a long run of added rows
// costs one bound insert each. Values convert as through any record set; fields not set take the
// table's defaults. Throws DbError(NoSuchTable) for a missing table.
std::unique_ptr<Recordset> OpenAppendOnly(Database& db, const QString& table);

} // namespace q40::db
