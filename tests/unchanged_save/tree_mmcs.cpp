#include "unchanged_save/tree_mmcs.h"
#include "common/test_paths.h"
#include "core/mmc_list.h"
#include <sqlite3.h>

namespace q40::test {

std::vector<int> TreeMmcs()
{
    std::vector<int> mmcs;
    const QByteArray path = (programDir() + QStringLiteral("/DB_Q40/SheetInfo_Q40.mdb")).toUtf8();
    sqlite3* db = nullptr;
    sqlite3_stmt* rows = nullptr;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
        && sqlite3_prepare_v2(db,
                              "SELECT DISTINCT mmc_no FROM TREE_TEXT WHERE (flag & ?) <> 0 AND mmc_group <> ? "
                              "ORDER BY mmc_no",
                              -1, &rows, nullptr)
            == SQLITE_OK) {
        sqlite3_bind_int(rows, 1, kMmcListTree);
        sqlite3_bind_int(rows, 2, kOnLineGroup);
        while (sqlite3_step(rows) == SQLITE_ROW)
            mmcs.push_back(sqlite3_column_int(rows, 0));
    }
    sqlite3_finalize(rows);
    sqlite3_close(db);
    return mmcs;
}

} // namespace q40::test
