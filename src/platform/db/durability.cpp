/*
 * Sets the synchronous mode of the SQLite connection behind a database, and does nothing when
 * there is no handle.
 */
#include "platform/db/durability.h"
#include "platform/db/database.h"

#include <sqlite3.h>

namespace q40::db {

void SetDurable(Database& db, bool durable)
{
    sqlite3* handle = db.handle();
    if (!handle)
        return;
    sqlite3_exec(handle, durable ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
}

} // namespace q40::db
