#pragma once

namespace q40::db {

class Database;

// Whether the database was opened read-only, so that no statement can write it: a file another
// program has open is read so, and code that would add to it leaves it as it is.
bool IsReadOnly(Database& db);

} // namespace q40::db
