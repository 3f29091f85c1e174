#pragma once
#include "common/program_db_copies.h"
#include "core/mmc_list.h"
#include "platform/db/database.h"
#include <set>

namespace q40::test {

// Every MMC of the tree's rows of the generated reference database, whatever version or country
// the row applies to.
inline std::set<int> MmcsOfTheTree()
{
    auto reference = db::Database::open(programDbDir() + QStringLiteral("/SheetInfo_Q40.mdb"), true);
    std::set<int> mmcs;
    auto rs = reference->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT"));
    for (; !rs->eof(); rs->moveNext()) {
        if (rs->field(QStringLiteral("flag")).toInt() & kMmcListTree)
            mmcs.insert(rs->field(QStringLiteral("mmc_no")).toInt());
    }
    return mmcs;
}

} // namespace q40::test
