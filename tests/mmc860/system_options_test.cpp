// MMC 860: the system options down one column, sorted by label, each row saved by the key in its
// hidden column 2. An option that is not set shows "NONE" and stays not set through a save; the
// option flags change only once a save has committed.
#include "core/globals.h"
#include "mmc860_fixture.h"
#include <tuple>

namespace q40::test {
namespace {

constexpr int kValue = 1;
constexpr int kKey = 2;
const QString kNotSet = QStringLiteral("NONE");

class SystemOptions : public Mmc860 {
protected:
    // The rows are sorted by label, so a key says nothing about its row number; every lookup goes
    // through the key column, compared as text.
    int rowOfKey(int key) const { return rowWith(kKey, QString::number(key)); }
    QString valueOfKey(int key) const { return cell(rowOfKey(key), kValue); }
    // Fields count from 0 and keys from 1, so key k is stored in field k - 1: key 6 is field(5),
    // key 44 is field(43).
    static QVariant field(int f) { return only(QStringLiteral("860"), f); }
};

TEST_F(SystemOptions, AnEmptyTableShowsEveryOptionNotSetSortedByLabel)
{
    useFile();
    ASSERT_NE(open(860), nullptr);
    // One heading row and 44 option rows, the hidden ones included; that is why the loop below
    // starts at row 1.
    ASSERT_EQ(grid().rows(), 45);
    EXPECT_EQ(grid().colWidth(kKey), 0) << "the key column is hidden";
    QStringList shownLabels;
    for (int row = 1; row < grid().rows(); ++row) {
        const QString label = cell(row, 0);
        EXPECT_EQ(hidden(row), label == "Reserved") << label.toStdString();
        // Hidden rows are left out of the order check, which covers only what the user sees.
        if (!hidden(row))
            shownLabels << label;
    }
    QStringList sorted = shownLabels;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(shownLabels, sorted);
    EXPECT_EQ(cell(rowOfKey(1), 0), "Account Code Forced") << "each row keeps its key";
    EXPECT_EQ(cell(rowOfKey(6), 0), "Hotel Feature");
    EXPECT_EQ(valueOfKey(1), kNotSet);
    EXPECT_EQ(valueOfKey(6), kNotSet);
    // Key 7 holds a number, so its not-set state is an empty cell and not the "NONE" of the
    // options chosen from texts.
    EXPECT_EQ(valueOfKey(7), "");
    EXPECT_EQ(valueOfKey(44), "Plan 3") << "key 44 shows the text of code 2";

    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("860"), 1) << "the save makes the record";
    EXPECT_EQ(field(0), QVariant(255)) << "not set stays not set";
    EXPECT_EQ(field(6), QVariant(255));
    EXPECT_EQ(field(43), QVariant(2));
}

TEST_F(SystemOptions, AnUnchangedSaveKeepsWhatIsNotSetAndWhatIsSet)
{
    useFile();
    putRecord("860", {{0, 255}, {2, 1}, {5, 0}, {6, 30}, {25, 1}, {40, 3}});
    // Two records disagree on field 0 (255, then 1). Key 1 must still show "NONE", so the values
    // of the first record are the ones shown and the ones the save keeps.
    putRecord("860", {{0, 1}});
    ASSERT_NE(open(860), nullptr);
    EXPECT_EQ(valueOfKey(1), kNotSet);
    EXPECT_EQ(valueOfKey(3), "Priority");
    EXPECT_EQ(valueOfKey(6), "Disable");
    EXPECT_EQ(valueOfKey(7), "30");
    EXPECT_EQ(valueOfKey(26), "50 Entries");
    EXPECT_EQ(valueOfKey(41), "French");
    put(rowOfKey(1), 0, cell(rowOfKey(1), 0));   // marks the sheet changed, changes nothing
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("860"), 1) << "several records become one";
    EXPECT_EQ(field(0), QVariant(255));
    EXPECT_EQ(field(2), QVariant(1));
    EXPECT_EQ(field(5), QVariant(0));
    EXPECT_EQ(field(6), QVariant(30));
    EXPECT_EQ(field(25), QVariant(1));
    EXPECT_EQ(field(40), QVariant(3));
}

// An option saved not set drives its flag as the opened file does: else the system speed
// dials, numbered from the limit of key 26, move by 450 at the next save of MMC 705.
TEST_F(SystemOptions, AnUnchangedSaveLeavesTheFlagsAsTheFileGivesThem)
{
    useFile();
    // These fields belong to keys 6, 26, 34 and 40, whose flags the test compares. They are
    // written behind the sheet's back, so the file is reopened to derive the flags from them.
    putRecord("860", {{5, 255}, {25, 255}, {33, 255}, {39, 255}});
    reopenFile();
    ASSERT_NE(open(860), nullptr);
    put(rowOfKey(1), 0, cell(rowOfKey(1), 0));   // marks the sheet changed, changes nothing
    ASSERT_TRUE(save());
    ASSERT_EQ(field(25), QVariant(255));
    // The tuple holds copies, so the snapshot taken after the save stays as it was when reopening
    // sets the globals again.
    const auto flags = [] { return std::tuple(gOptOn5, gOptOn33, gOptOn34, gOptOn39, gOptLimit25); };
    const auto saved = flags();
    reopenFile();
    EXPECT_EQ(saved, flags());
    // Not set means a limit of 500, while "50 Entries" means 50; treating one as the other gives
    // the shift of 450.
    EXPECT_EQ(gOptLimit25, 500);
}

// One text put into the value cell of a key, the code expected in field key - 1, and the text that
// code gives back. The last can differ from the first: "Maybe" stores 1, which reads as "Enable".
struct OptionCase {
    const char* what;
    int key;
    QString text;
    // An invalid QVariant expects the field to hold no value at all, which is not the same as the
    // stored code 255.
    QVariant stores;
    QString shows;   // after reopening the file
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// OptionCase; a failing case is then reported by its description.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.what; }

class OptionSaves : public SystemOptions, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(OptionSaves, TheCellStoresItsCode)
{
    const OptionCase c = GetParam();
    useFile();
    ASSERT_NE(open(860), nullptr);
    const int row = rowOfKey(c.key);
    // Row 0 is the heading; stopping here keeps a key that was not found from being written into
    // some other cell.
    ASSERT_GT(row, 0);
    put(row, kValue, c.text);
    ASSERT_TRUE(save());
    EXPECT_EQ(field(c.key - 1), c.stores);
    // Reopening makes the last check read the stored code, not the text still standing in the old
    // grid.
    reopenFile();
    ASSERT_NE(open(860), nullptr);
    EXPECT_EQ(valueOfKey(c.key), c.shows) << "shown after reopening";
}

// The cases differ in how a text becomes a code. Key 7 tells blanks (0) from an empty cell (255),
// key 41 leaves the field unset for a text outside its own list, and key 35 turns "Priority" into
// 1, which comes back as "On".
INSTANTIATE_TEST_SUITE_P(
    Keys, OptionSaves,
    ::testing::Values(OptionCase{"key 6, the text of id 15 stores 0", 6, "Disable", 0, "Disable"},
                      OptionCase{"key 6, another text stores 1", 6, "Enable", 1, "Enable"},
                      OptionCase{"key 6, a text not in the list stores 1", 6, "Maybe", 1, "Enable"},
                      OptionCase{"key 7, blanks store 0", 7, "  ", 0, "0"},
                      OptionCase{"key 7, an empty cell stores 255", 7, "", 255, ""},
                      OptionCase{"key 8, a number", 8, "120", 120, "120"},
                      OptionCase{"key 3, base 10", 3, "Operator", 2, "Operator"},
                      OptionCase{"key 1, the not-set text stays not set", 1, "NONE", 255, "NONE"},
                      OptionCase{"key 26, base 20", 26, "50 Entries", 1, "50 Entries"},
                      OptionCase{"key 41, the position among its five texts", 41, "German", 4, "German"},
                      OptionCase{"key 41, a text of another row leaves it unset", 41, "Plan 1", QVariant(), "NONE"},
                      OptionCase{"key 35, not code 0 stores 1", 35, "Priority", 1, "On"},
                      OptionCase{"key 44, base 70", 44, "Plan 2", 1, "Plan 2"}));

TEST_F(SystemOptions, FlagsFollowACommittedSaveOnly)
{
    useFile();
    ASSERT_NE(open(860), nullptr);
    // Both globals start at the opposite of what the edits below ask for, so a change made before
    // the commit would show.
    gOptOn5 = true;
    gOptLimit25 = 500;
    put(rowOfKey(6), kValue, "Disable");
    put(rowOfKey(26), kValue, "50 Entries");
    put(rowOfKey(40), kValue, "Extended");
    // A value the field cannot hold refuses the whole save: nothing is written, no flag moves.
    put(rowOfKey(7), kValue, "99999");
    // Drops earlier messages, so the check after the refused save sees only what that save
    // reported.
    dialogs_.clear();
    EXPECT_FALSE(save());
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_EQ(recordCount("860"), 0);
    EXPECT_TRUE(gOptOn5);
    EXPECT_EQ(gOptLimit25, 500);
    EXPECT_FALSE(messages().isEmpty());

    // The other edits are still in the grid after the refusal; correcting this one cell is enough
    // for all of them to be saved and to reach the flags.
    put(rowOfKey(7), kValue, "60");
    ASSERT_TRUE(save());
    EXPECT_FALSE(gOptOn5);
    EXPECT_EQ(gOptLimit25, 50);
    EXPECT_TRUE(gOptOn39);
    put(rowOfKey(6), kValue, "Enable");
    ASSERT_TRUE(save());
    EXPECT_TRUE(gOptOn5);
}

TEST_F(SystemOptions, AChoiceGoesThroughTheRowsList)
{
    useFile();
    ASSERT_NE(open(860), nullptr);
    EXPECT_EQ(listOf(rowOfKey(3), kValue), (QStringList{"Normal", "Priority", "Operator"}));
    EXPECT_TRUE(choose(rowOfKey(3), kValue, "Operator"));
    // enter applies the cell's input limit, whereas put in the test above gets 99999 into the same
    // cell and leaves the refusal to the save.
    EXPECT_FALSE(enter(rowOfKey(7), kValue, "255")) << "at most 254: 255 is not set";
    EXPECT_TRUE(enter(rowOfKey(7), kValue, "45"));
    EXPECT_FALSE(openEditor(rowOfKey(3), kKey)) << "the key column is not edited";
    ASSERT_TRUE(save());
    EXPECT_EQ(field(2), QVariant(2));
    EXPECT_EQ(field(6), QVariant(45));
    FrmChild* reloaded = reload();
    ASSERT_NE(reloaded, nullptr);
    EXPECT_EQ(valueOfKey(3), "Operator");
}

} // namespace
} // namespace q40::test
