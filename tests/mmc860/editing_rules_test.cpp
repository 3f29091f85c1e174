// The cells of 863 and 997 whose rules the sheets keep themselves: 863's code length takes a
// number from the code's own length to 24; a clear choice made in one row of 997 is the whole
// list's, and its save writes the clear mark of the shown list and nothing else.
#include "mmc860_fixture.h"

namespace q40::test {
namespace {

constexpr int kCode = 1;
constexpr int kLength = 10;

// The code is entered first and sets the lower limit; the length is then tried against it. The
// last member is both the result expected from the entry and the choice between the two endings of
// the test.
struct LengthCase {
    const char* what;
    QString code;
    QString length;
    bool kept;
};
// GoogleTest finds this overload by the argument's namespace and names a failing case by its text
// instead of dumping the bytes of the struct.
void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.what; }

class CodeLengths : public Mmc860, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(CodeLengths, TakeFromTheCodesLengthTo24)
{
    const LengthCase c = GetParam();
    useFile();
    ASSERT_NE(open(863), nullptr);
    ASSERT_TRUE(enter(1, kCode, c.code));
    // The limit counts characters, not digits: "1234*678" gives 8, so 7 is refused and 8 is kept.
    const QString codeLength = QString::number(c.code.size());
    ASSERT_EQ(cell(1, kLength), codeLength) << "the code sets its length";
    // Drops whatever the code entry may have reported, so the exact comparisons of messages()
    // below concern the length alone.
    dialogs_.clear();
    EXPECT_EQ(enter(1, kLength, c.length), c.kept);
    if (c.kept) {
        EXPECT_TRUE(messages().isEmpty());
        return;
    }
    EXPECT_EQ(cell(1, kLength), codeLength) << "the old length comes back";
    // Comparing the whole list also proves that a refused length is reported once. The message
    // names the code's own length as the lower limit, such as 5 for "12345".
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter a number from %1 to 24.|Out of Range").arg(codeLength)});
}

INSTANTIATE_TEST_SUITE_P(
    Edges, CodeLengths,
    ::testing::Values(LengthCase{"five characters: 4 is below", "12345", "4", false},
                      LengthCase{"five characters: 5", "12345", "5", true},
                      LengthCase{"five characters: 24, the top", "12345", "24", true},
                      LengthCase{"five characters: 25 is above", "12345", "25", false},
                      LengthCase{"five characters: 99, the most two keys give", "12345", "99", false},
                      LengthCase{"one character: 0", "7", "0", false},
                      LengthCase{"one character: 1", "7", "1", true},
                      LengthCase{"eight characters: 7", "1234*678", "7", false},
                      LengthCase{"eight characters: 8", "1234*678", "8", true},
                      LengthCase{"a text without a number reads 0", "12", "x", false}));

// ---- 997
constexpr int kClear = 1;

class RecordLists : public Mmc860 {
protected:
    // A record of list `list` at `index`: clear mark, value and first data byte.
    static void addRecord(int list, int index, int clear)
    {
        // The value 40 + index differs from record to record, so a save that wrote into the wrong
        // record, or wrote more than the mark, would show up.
        putRecord("997", {{0, list}, {1, clear}, {2, 0}, {3, index}, {11, 40 + index}, {12, 7}});
    }
    static QVariant of(int list, int index, int field)
    {
        // The brackets are needed because index is a keyword of SQL.
        return stored("997", field, QStringLiteral("item = ? AND [index] = ?"), {list, index});
    }
};

TEST_F(RecordLists, AChoiceFillsTheWholeColumnAndACellCannotBeEmptied)
{
    useFile();
    for (int index = 0; index < 3; ++index)
        addRecord(0, index, 0);
    ASSERT_NE(open(997), nullptr);
    // Rows are counted from the end of the titles, so the test does not depend on how many title
    // rows the sheet has.
    const int first = grid().fixedRows();
    ASSERT_EQ(grid().rows(), first + 3);
    EXPECT_EQ(listOf(first + 1, kClear), (QStringList{"Keep", "Clear"}));
    // The choice is made in the middle one of three rows, so the fill has to reach both the row
    // above and the row below.
    ASSERT_TRUE(choose(first + 1, kClear, QStringLiteral("Clear")));
    for (int row = first; row < grid().rows(); ++row)
        EXPECT_EQ(cell(row, kClear), "Clear") << "row " << row;
    dialogs_.clear();
    // An empty text and one of blanks are both refused, and the rows keep "Clear".
    EXPECT_FALSE(enter(first + 2, kClear, QString()));
    EXPECT_FALSE(enter(first, kClear, QStringLiteral("  ")));
    EXPECT_EQ(cell(first + 2, kClear), "Clear");
    EXPECT_EQ(cell(first, kClear), "Clear");
    EXPECT_TRUE(messages().isEmpty()) << "refused without a message";
    ASSERT_TRUE(choose(grid().rows() - 1, kClear, QStringLiteral("Keep")));
    EXPECT_EQ(cell(first, kClear), "Keep") << "the last row fills the first too";
}

TEST_F(RecordLists, OffLineTheHiddenChoiceStillSavesTheClearMarkOfTheShownListOnly)
{
    useFile();
    // The marks are seeded as 1 because the save is expected to write 0; a record still holding 1
    // was not touched.
    addRecord(0, 0, 1);
    addRecord(0, 1, 1);
    addRecord(1, 0, 1);
    ASSERT_NE(open(997), nullptr);
    EXPECT_EQ(grid().colWidth(kClear), 0);
    // The cell reads "Keep" although the record holds 1: the fill does not take over the stored
    // mark off-line, and the save then stores the cell's text.
    EXPECT_EQ(cell(grid().fixedRows(), kClear), "Keep");
    ASSERT_TRUE(save());
    for (int index = 0; index < 2; ++index) {
        EXPECT_EQ(of(0, index, 1), QVariant(0)) << "the text of code 0 the fill put there";
        EXPECT_EQ(of(0, index, 11), QVariant(40 + index)) << "no other field is written";
        EXPECT_EQ(of(0, index, 12), QVariant(7));
    }
    EXPECT_EQ(of(1, 0, 1), QVariant(1)) << "the other list is not shown and not saved";
    EXPECT_EQ(recordCount("997"), 3);
    // Record (1, 0) still holds 1 here. Once its list is the shown one, the same unedited save
    // sets it to 0.
    selectGroup(1);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 1);
    ASSERT_TRUE(save());
    EXPECT_EQ(of(1, 0, 1), QVariant(0)) << "the second list saved from its own sheet";
}

} // namespace
} // namespace q40::test
