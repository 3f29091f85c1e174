#pragma once
#include <QString>

struct sqlite3;

// SQLite opened directly, beside the program's database layer: what the database costs at all.
// The connection knows the program's text order, so tables and indexes that use it can be read
// and written.
namespace bench {

// Null, with the reason on stderr, when the file does not open.
sqlite3* OpenRawDatabase(const QString& path, bool readOnly);

// Runs one statement; false, with the statement and SQLite's message on stderr, when it fails.
bool RawExec(sqlite3* db, const char* sql);

} // namespace bench
