// A save without an edit keeps what is stored: every MMC of the tree, opened and saved slice by
// slice without an edit, then opened and saved again, leaves every table of the configuration as
// the first save left it.
#include "unchanged_save/save_passes.h"
#include "unchanged_save/table_rows.h"
#include "unchanged_save/tree_mmcs.h"
#include <set>

namespace q40::test {
namespace {

// The files: the file at full capacity and a new file, of the newest version, and a file of the
// last version before each version at which the sheets show or store something differently
// (V2.46, V2.64, V4.10), with stations in both tenants.
const ConfigurationFile kFiles[] = {
    {"full file", FileKind::FullCapacity, 411},
    {"new file", FileKind::New, 411},
    {"file of V2.45", FileKind::OlderVersion, 245},
    {"file of V2.63", FileKind::OlderVersion, 263},
    {"file of V4.09", FileKind::OlderVersion, 409},
};

// A table that a second unchanged save changes on purpose, and why. The check fails when a
// listed change no longer shows in any file, so that the list stays true.
struct ListedChange {
    int mmc;
    const char* table;
    const char* reason;
};
const ListedChange kListedChanges[] = {
    {704, "704", "a blank cell stores 255, which shows as the text of code 0, which the next save stores"},
};

const ListedChange* listedChange(int mmc, const QString& table)
{
    for (const ListedChange& c : kListedChanges)
        if (c.mmc == mmc && table == QLatin1String(c.table))
            return &c;
    return nullptr;
}

class UnchangedSave : public SavePasses, public ::testing::WithParamInterface<int> {};

TEST_P(UnchangedSave, TheSecondSaveMovesNothing)
{
    const int mmc = GetParam();
    std::set<QString> listedTablesMoved;
    for (const ConfigurationFile& file : kFiles) {
        SCOPED_TRACE(file.name);
        useConfiguration(file);
        if (HasFatalFailure())
            return;
        if (saveEverySlice(mmc) != PassOutcome::Saved)
            continue;
        const QByteArray first = FileContent(filePath());
        saveEverySlice(mmc);
        for (const auto& [table, lines] : MovedRows(first, FileContent(filePath()))) {
            if (listedChange(mmc, table)) {
                listedTablesMoved.insert(table);
                continue;
            }
            ADD_FAILURE() << "MMC " << mmc << " in the " << file.name << ": the second save moved table "
                          << table.toStdString() << ": " << lines.join(QStringLiteral("\n  ")).toStdString();
        }
    }
    for (const ListedChange& c : kListedChanges) {
        if (c.mmc == mmc) {
            EXPECT_TRUE(listedTablesMoved.count(QLatin1String(c.table)))
                << "MMC " << mmc << " is listed for moving table " << c.table << " (" << c.reason
                << "), and no file showed it: take it off the list";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tree, UnchangedSave, ::testing::ValuesIn(TreeMmcs()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

} // namespace
} // namespace q40::test
