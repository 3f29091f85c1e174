/*
 * Narrows two states of the file down to the rows that moved, cheapest test first: the pages, then
 * a digest per table, and rows are read just for tables whose digests differ. Listed changes met
 * on the way are remembered in the object, so the check for stale entries must run on the same
 * object, after its comparisons.
 */
#include "unchanged_save/listed_changes.h"
#include <gtest/gtest.h>

namespace q40::test {

// The first match wins, so the columns allowed for one MMC and table belong in a single entry.
const ListedChange* TableComparison::listedFor(int mmc, const QString& table) const
{
    for (const ListedChange& c : listed_)
        if (c.mmc == mmc && table == QLatin1String(c.table))
            return &c;
    return nullptr;
}

bool TableComparison::sameRows(const TableDigest& a, const TableDigest& b) const
{
    // A negative row count never matches, even another equal one, so such a table goes on to the
    // row comparison.
    return a.rows == b.rows && a.rows >= 0 && a.columns == b.columns
           && (inOrder_ ? a.inOrder == b.inOrder : a.anyOrder == b.anyOrder);
}

void TableComparison::expectKept(int mmc, const std::string& what, const FileState& before, const FileState& after,
                                 const QStringList& passedOver)
{
    if (SamePages(before.content, after.content))
        return;
    QStringList differing;
    // Names come from both states, so a table that the pass added or dropped is found too.
    std::set<QString> names;
    for (const auto& [name, digest] : before.digests)
        names.insert(name);
    for (const auto& [name, digest] : after.digests)
        names.insert(name);
    for (const QString& name : names) {
        const auto a = before.digests.find(name);
        const auto b = after.digests.find(name);
        if (!passedOver.contains(name)
            && (a == before.digests.end() || b == after.digests.end() || !sameRows(a->second, b->second)))
            differing << name;
    }
    if (differing.isEmpty())
        return;
    FileTables was = ReadTables(before.content, differing);
    FileTables is = ReadTables(after.content, differing);
    ASSERT_FALSE(was.empty() && is.empty()) << "the file could not be read";
    for (const QString& name : differing) {
        const TableRows& a = was[name];
        const TableRows& b = is[name];
        if (compare_(a, b, {}, 3).isEmpty())
            continue;
        const ListedChange* listed = listedFor(mmc, name);
        if (listed)
            shown_.insert({mmc, name});
        // With 427 listed for "Device" of 724, a second comparison ignores that column and fails
        // on what else moved; an entry without columns accepts every difference.
        const QStringList moved =
            listed && listed->columns.isEmpty() ? QStringList() : compare_(a, b, listed ? listed->columns : QStringList(), 3);
        if (!moved.isEmpty()) {
            ADD_FAILURE() << "MMC " << mmc << ": " << what << " table " << name.toStdString() << ": "
                          << moved.join(QStringLiteral("\n  ")).toStdString();
        }
    }
}

void TableComparison::expectListedShown(int mmc, const char* which) const
{
    for (const ListedChange& c : listed_) {
        if (c.mmc == mmc && !shown_.count({mmc, QLatin1String(c.table)})) {
            ADD_FAILURE() << "MMC " << mmc << " is listed for changing table " << c.table << " at the " << which << " ("
                          << c.reason << "), and no file showed it: take it off the list";
        }
    }
}

} // namespace q40::test
