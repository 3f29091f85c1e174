#pragma once
#include "platform/db/database.h"

// The configuration database and the reference database as the lookups and procedures need
// them: a database that is not open is a DbError(Closed), which the callers treat like any
// other database error.
namespace q40 {

db::Database& ConfigDatabase();
db::Database& ReferenceDatabase();

} // namespace q40
