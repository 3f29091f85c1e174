#pragma once
#include "common/program_db_copies.h"
#include "core/mmc_list.h"
#include "mmcapi/mmc_registry.h"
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

// Every MMC of the tree, and every MMC a description names as one of its own (the sub-items a
// sheet switches between, the items its save sends, the entry that stands for it in the list):
// 7091 and 7092 are not in the tree, but the routing-code sheet switches to them.
inline std::set<int> MmcsOfTheTreeAndTheirOwn()
{
    std::set<int> mmcs = MmcsOfTheTree();
    for (const int mmc : DescribedMmcs()) {
        const MmcProcs& procs = *FindMmc(mmc);
        mmcs.insert(procs.subItems.begin(), procs.subItems.end());
        mmcs.insert(procs.sentItems.begin(), procs.sentItems.end());
        if (procs.listedAs)
            mmcs.insert(procs.listedAs);
    }
    return mmcs;
}

} // namespace q40::test
