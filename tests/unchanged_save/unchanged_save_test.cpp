// A save without an edit keeps what is stored: every MMC of the tree, opened and saved slice by
// slice without an edit, then opened and saved again, leaves every table of the configuration as
// the first save left it; and on a new file the first save already keeps every row there was.
#include "unchanged_save/save_passes.h"
#include "unchanged_save/table_rows.h"
#include "unchanged_save/tree_mmcs.h"
#include <set>
#include <vector>

namespace q40::test {
namespace {

// The files: the file at full capacity and a new file (of Germany: a country other than the
// one a sheet falls back to), of the newest version, and a file of the last version before each
// version at which the sheets show or store something differently (V2.46, V2.64, V2.65, V2.67,
// V2.69, V4.10), with stations in both tenants; those of V2.64, V2.66 and V2.68 with fewer
// stations, for the time of the whole run.
constexpr int kFewStations = 32;
const ConfigurationFile kFiles[] = {
    {"full file", FileKind::FullCapacity, 411},
    {"new file of Germany", FileKind::New, 411, 14},
    {"file of V2.45", FileKind::OlderVersion, 245},
    {"file of V2.63", FileKind::OlderVersion, 263},
    {"file of V2.64", FileKind::OlderVersion, 264, 1, kFewStations},
    {"file of V2.66", FileKind::OlderVersion, 266, 1, kFewStations},
    {"file of V2.68", FileKind::OlderVersion, 268, 1, kFewStations},
    {"file of V4.09", FileKind::OlderVersion, 409},
};

// A change that a save without an edit makes on purpose, and why: the columns of a table it
// may change (none listed: rows it may add or drop). The check fails when a listed change no
// longer shows in any file, so that the list stays true.
struct ListedChange {
    int mmc;
    const char* table;
    QStringList columns;
    const char* reason;
};

// Of the second save, on every file.
const std::vector<ListedChange> kSecondSaveChanges = {
    {704, "704", {"code1", "code2", "code3", "code4", "code5", "code6", "code7", "code8", "code9", "code10", "code11", "code12"}, "a blank cell stores 255, which shows as the text of code 0, which the next save stores"},
};

// Of the first save of a new file, which may add rows but changes none there was otherwise.
const std::vector<ListedChange> kFirstSaveChanges = {};

const ListedChange* listedChange(const std::vector<ListedChange>& list, int mmc, const QString& table)
{
    for (const ListedChange& c : list)
        if (c.mmc == mmc && table == QLatin1String(c.table))
            return &c;
    return nullptr;
}

class UnchangedSave : public SavePasses, public ::testing::WithParamInterface<int> {
protected:
    // What moved from `before` to `after`, table by table, outside the changes listed for the
    // MMC; the listed tables that moved go into `listedMoved`.
    using Compare = QStringList (*)(const TableRows&, const TableRows&, const IgnoredColumns&, int);
    void expectKept(const char* what, const QByteArray& before, const QByteArray& after,
                    const std::vector<ListedChange>& list, std::set<QString>& listedMoved, Compare compare)
    {
        if (SamePages(before, after))
            return;
        const int mmc = GetParam();
        FileTables was = ReadTables(before);
        FileTables is = ReadTables(after);
        ASSERT_FALSE(was.empty() || is.empty()) << "the file could not be read";
        std::set<QString> names;
        for (const auto& [name, rows] : was)
            names.insert(name);
        for (const auto& [name, rows] : is)
            names.insert(name);
        for (const QString& name : names) {
            const TableRows& a = was[name];
            const TableRows& b = is[name];
            if (compare(a, b, {}, 3).isEmpty())
                continue;
            const ListedChange* listed = listedChange(list, mmc, name);
            const QStringList moved =
                listed && listed->columns.isEmpty() ? QStringList() : compare(a, b, listed ? listed->columns : QStringList(), 3);
            if (listed)
                listedMoved.insert(name);
            if (!moved.isEmpty()) {
                ADD_FAILURE() << "MMC " << mmc << ": " << what << " table " << name.toStdString() << ": "
                              << moved.join(QStringLiteral("\n  ")).toStdString();
            }
        }
    }
};

TEST_P(UnchangedSave, SavesWithoutAnEditKeepWhatIsStored)
{
    const int mmc = GetParam();
    std::set<QString> listedSecond;
    std::set<QString> listedFirst;
    bool opened = false;
    bool refused = false;   // an option of the file kept it closed, and the user was told
    for (const ConfigurationFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        useConfiguration(file);
        if (HasFatalFailure())
            return;
        const QByteArray made = FileContent(filePath());
        const PassOutcome first = saveEverySlice(mmc);
        opened = opened || first == PassOutcome::NothingSaved || first == PassOutcome::Saved;
        refused = refused || first == PassOutcome::Refused;
        if (first != PassOutcome::Saved)
            continue;
        const QByteArray firstSaved = FileContent(filePath());
        if (file.kind == FileKind::New) {
            expectKept("the first save changed rows of", made, firstSaved, kFirstSaveChanges, listedFirst, LostRows);
        }
        EXPECT_EQ(saveEverySlice(mmc), PassOutcome::Saved) << "MMC " << mmc << ": the second pass did not save";
        expectKept("the second save moved", firstSaved, FileContent(filePath()), kSecondSaveChanges, listedSecond, MovedRows);
    }

    // An MMC that no file opens would pass untried.
    EXPECT_TRUE(opened || refused) << "MMC " << mmc << " opened on none of the files";

    const auto expectShown = [&](const std::vector<ListedChange>& list, const std::set<QString>& moved, const char* which) {
        for (const ListedChange& c : list) {
            if (c.mmc == mmc) {
                EXPECT_TRUE(moved.count(QLatin1String(c.table)))
                    << "MMC " << mmc << " is listed for changing table " << c.table << " at the " << which << " save ("
                    << c.reason << "), and no file showed it: take it off the list";
            }
        }
    };
    expectShown(kSecondSaveChanges, listedSecond, "second");
    expectShown(kFirstSaveChanges, listedFirst, "first");
}

INSTANTIATE_TEST_SUITE_P(Tree, UnchangedSave, ::testing::ValuesIn(TreeMmcs()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

} // namespace
} // namespace q40::test
