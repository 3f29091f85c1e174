#pragma once
#include <QString>

namespace q40::db {

class Database;

// What tells whether a database may have changed since it was last looked at: the connection,
// its file, the rows its own statements changed so far, and SQLite's count of commits by other
// connections. Equal stamps mean that nothing was written in between, so what was read from the
// database then still holds; a cache over a reference table keys on it.
struct ChangeStamp {
    const void* connection = nullptr;
    QString path;
    qint64 ownChanges = -1;
    qint64 otherCommits = -1;
    bool operator==(const ChangeStamp&) const = default;
};

ChangeStamp StampOf(const Database& db);

} // namespace q40::db
