#include "platform/db/change_stamp.h"
#include "platform/db/database.h"

#include <sqlite3.h>

namespace q40::db {

ChangeStamp StampOf(const Database& db)
{
    ChangeStamp stamp;
    sqlite3* handle = db.handle();
    if (!handle)
        return stamp;
    stamp.connection = handle;
    stamp.path = db.path();
    stamp.ownChanges = sqlite3_total_changes64(handle);
    sqlite3_stmt* version = nullptr;
    if (sqlite3_prepare_v2(handle, "PRAGMA data_version", -1, &version, nullptr) == SQLITE_OK
        && sqlite3_step(version) == SQLITE_ROW)
        stamp.otherCommits = sqlite3_column_int64(version, 0);
    sqlite3_finalize(version);
    return stamp;
}

} // namespace q40::db
