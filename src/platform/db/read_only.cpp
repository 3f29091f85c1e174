/*
 * Asks SQLite whether the main database is read-only; without a handle, answers false.
 */
#include "platform/db/read_only.h"
#include "platform/db/database.h"

#include <sqlite3.h>

namespace q40::db {

bool IsReadOnly(Database& db)
{
    sqlite3* handle = db.handle();
    return handle && sqlite3_db_readonly(handle, "main") == 1;
}

} // namespace q40::db
