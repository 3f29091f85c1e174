/*
 * Wraps the SQLite C calls so that a failure is printed and comes back as null or false. The
 * caller owns an opened connection and must close it.
 */
#include "support/raw_database.h"
#include "platform/db/text_compare.h"

#include <QFile>
#include <sqlite3.h>
#include <cstdio>

namespace bench {

sqlite3* OpenRawDatabase(const QString& path, bool readOnly)
{
    sqlite3* db = nullptr;
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, flags, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), db ? sqlite3_errmsg(db) : "cannot open");
        // A failed open can still leave a handle, so it is closed once its message is read;
        // closing null does nothing.
        sqlite3_close(db);
        return nullptr;
    }
    q40::db::registerTextCollation(db);
    return db;
}

bool RawExec(sqlite3* db, const char* sql)
{
    char* message = nullptr;
    const bool ok = sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok)
        std::fprintf(stderr, "%s: %s\n", sql, message ? message : "failed");
    sqlite3_free(message);
    return ok;
}

} // namespace bench
