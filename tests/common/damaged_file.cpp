/*
 * Spoils one table of a SQLite file by overwriting its root page. SQLite itself tells the page's
 * size and number, and the connection is closed before the raw write.
 */
#include "common/damaged_file.h"

#include <QFile>
#include <sqlite3.h>

namespace q40::test {

namespace {

// Gives -1 when the query fails or yields no row; finalizing a null statement does nothing.
qint64 number(sqlite3* db, const QByteArray& sql)
{
    sqlite3_stmt* stmt = nullptr;
    qint64 value = -1;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW)
        value = sqlite3_column_int64(stmt, 0);
    sqlite3_finalize(stmt);
    return value;
}

} // namespace

bool DamageTableRows(const QString& path, const QString& table)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        // SQLite usually hands out a handle even when opening fails, and it must still be closed.
        sqlite3_close(db);
        return false;
    }
    const qint64 pageSize = number(db, "PRAGMA page_size");
    const qint64 rootPage = number(db, "SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = '" + table.toUtf8() + "'");
    sqlite3_close(db);
    // Page 1 holds the schema, which has to stay readable.
    if (pageSize <= 0 || rootPage <= 1)
        return false;
    QFile file(path);
    // Pages count from 1: page 3 at 4096 bytes starts at 8192.
    if (!file.open(QIODevice::ReadWrite) || !file.seek((rootPage - 1) * pageSize))
        return false;
    return file.write(QByteArray(int(pageSize), char(0x5A))) == pageSize;
}

} // namespace q40::test
