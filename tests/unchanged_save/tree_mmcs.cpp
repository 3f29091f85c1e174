/*
 * Works out which MMCs the tests run on, from the reference database's TREE_TEXT and the
 * registered descriptions. TreeMmcs joins the two sources, and TreeMmcsWithATable narrows that
 * result to the numbers that name a table in the template file. Sets hold the numbers in between,
 * so the lists come out ascending and without duplicates. A database that cannot be opened or
 * queried adds nothing and raises no error here.
 */
#include "unchanged_save/tree_mmcs.h"
#include "common/test_paths.h"
#include "core/mmc_list.h"
#include "mmcapi/mmc_registry.h"
#include <sqlite3.h>
#include <set>

namespace q40::test {

namespace {

// The MMCs of TREE_TEXT whose rows match the condition, with kMmcListTree and kOnLineGroup bound.
std::set<int> treeTextMmcs(sqlite3* db, const char* condition)
{
    std::set<int> mmcs;
    sqlite3_stmt* rows = nullptr;
    const QByteArray sql = QByteArray("SELECT DISTINCT mmc_no FROM TREE_TEXT WHERE ") + condition;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &rows, nullptr) == SQLITE_OK) {
        // The condition refers to the parameters by number, ?1 and ?2, so it may repeat them and
        // name them in any order, yet each is bound once.
        sqlite3_bind_int(rows, 1, kMmcListTree);
        sqlite3_bind_int(rows, 2, kOnLineGroup);
        while (sqlite3_step(rows) == SQLITE_ROW)
            mmcs.insert(sqlite3_column_int(rows, 0));
    }
    sqlite3_finalize(rows);
    return mmcs;
}

} // namespace

std::vector<int> TreeMmcs()
{
    const QByteArray path = (programDir() + QStringLiteral("/DB_Q40/SheetInfo_Q40.mdb")).toUtf8();
    sqlite3* db = nullptr;
    std::set<int> offered;
    std::set<int> onLineOnly;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        offered = treeTextMmcs(db, "(flag & ?1) <> 0 AND mmc_group <> ?2");
        // On-line only means a row in the on-line group and no row that the query above accepts:
        // an MMC listed in that group and also in another one with the tree's flag is offered, not
        // left out.
        onLineOnly = treeTextMmcs(db, "mmc_group = ?2 AND mmc_no NOT IN "
                                      "(SELECT mmc_no FROM TREE_TEXT WHERE (flag & ?1) <> 0 AND mmc_group <> ?2)");
    }
    sqlite3_close(db);

    // The descriptions, asked number by number (an MMC's number has at most five digits).
    constexpr int kLastMmcNumber = 99999;
    std::set<int> described;
    std::set<int> subItems;
    for (int mmc = 0; mmc <= kLastMmcNumber; ++mmc) {
        const MmcProcs* procs = FindMmc(mmc);
        if (!procs)
            continue;
        // Sub-items are gathered even from an MMC without a save, and the filter waits until this
        // loop has ended, because a sub-item may have a lower number than the MMC that lists it.
        subItems.insert(procs->subItems.begin(), procs->subItems.end());
        if (procs->save)
            described.insert(mmc);
    }
    std::set<int> mmcs = offered;
    // The two exclusions apply only to numbers added from the descriptions; what the tree's own
    // rows offer stays in, even when it is a sub-item.
    for (const int mmc : described) {
        if (!onLineOnly.count(mmc) && !subItems.count(mmc))
            mmcs.insert(mmc);
    }
    return {mmcs.begin(), mmcs.end()};
}

std::vector<int> TreeMmcsWithATable()
{
    const QByteArray path = (programDir() + QStringLiteral("/DB_Q40/init_Q40.mdb")).toUtf8();
    sqlite3* db = nullptr;
    std::set<int> tables;
    if (sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* names = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &names, nullptr) == SQLITE_OK) {
            while (sqlite3_step(names) == SQLITE_ROW) {
                bool number = false;
                // The conversion succeeds only if the whole name is a number: "704" counts, "704a"
                // does not.
                const int mmc = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(names, 0))).toInt(&number);
                if (number)
                    tables.insert(mmc);
            }
        }
        sqlite3_finalize(names);
    }
    sqlite3_close(db);
    std::vector<int> mmcs;
    for (const int mmc : TreeMmcs())
        if (tables.count(mmc))
            mmcs.push_back(mmc);
    return mmcs;
}

} // namespace q40::test
