// The editing rules of the code sheets, typed key by key as a user does.
#include "mmc700_fixture.h"

namespace q40::test {
namespace {

// One text typed into one cell, with what that cell and its neighbours hold once the rule has run.
struct Typing {
    const char* name;
    int mmc;
    int group;              // a page chosen first, -1 none
    std::vector<CellEdit> before;   // put first
    int row, col;
    QString typed;
    bool cutAnswer;         // the answer to the question whether to cut a long text
    QString shown;          // what the cell holds afterwards
    std::vector<CellText> others;   // further cells afterwards
};

// Each case opens its sheet afresh, prepares the other cells, types the text and compares the
// result. A refused text does not stay in the cell.
TEST_F(Mmc700Sheets, EditingRules)
{
    // This is the station the column 16 cases of 714 rely on: 201 exists and is accepted, while
    // 999 belongs to no station added here and ends as NONE.
    addStation(16, 1, "201");
    // Prefixes count as collisions, so 4567 is refused beside 45678 and 1 beside 12. In the first
    // 710 case the code 555 has 3 characters, so the first setting 2 is too small and is cleared.
    // In 714 the count 4 exceeds the 3 digits of 123, and the cell goes back to 0.
    const Typing cases[] = {
        {"707: a prefix of another row's code is refused", 707, -1, {{At(1), 1, "45678"}}, 2, 1, "4567", false, ""},
        {"707: a code of 3 characters is refused", 707, -1, {}, 2, 1, "123", false, ""},
        {"707: a code of 12 digits is cut to 10 on Yes", 707, -1, {}, 2, 1, "123456789012", true, "1234567890"},
        {"708: a code another row holds is refused", 708, -1, {{At(1), 1, "55"}}, 2, 1, "55", false, ""},
        {"7091: a prefix is refused", 709, 1, {{At(1), 1, "12"}}, 2, 1, "1", false, ""},
        {"710: a code sets an empty second setting to 1 and clears a shorter first", 710, -1, {{At(1), 2, "2"}, {At(1), 3, ""}}, 1, 1, "555", false, "555", {{At(1), 2, ""}, {At(1), 3, "1"}}},
        {"710: emptying the code empties both settings", 710, -1, {{At(1), 1, "55"}, {At(1), 2, "9"}, {At(1), 3, "2"}}, 1, 1, "", false, "", {{At(1), 2, ""}, {At(1), 3, ""}}},
        {"710: the first setting is not below the code's length", 710, -1, {{At(1), 1, "555"}, {At(1), 2, ""}}, 1, 2, "2", false, ""},
        {"714: the digit count is at most the code's length", 714, -1, {{At(1), 1, "123"}, {At(1), 15, "0"}}, 1, 15, "4", false, "0"},
        {"714: a destination D names its kind DISCONNECT", 714, -1, {{At(1), 1, "123"}}, 1, 3, "D", false, "D", {{At(1), 2, "DISCONNECT"}}},
        {"714: a station in column 16 leaves the digit count alone", 714, -1, {{At(1), 1, "123"}, {At(1), 15, "2"}}, 1, 16, "201", false, "201", {{At(1), 15, "2"}}},
        {"714: column 16 takes only a station of its line type", 714, -1, {{At(1), 1, "123"}}, 1, 16, "999", false, "NONE"},
        {"716 page 1: 4 digits are cut to 3", 716, 1, {}, 1, 1, "1234", true, "123"},
        {"716 page 2: 10 characters are cut to 9", 716, 2, {}, 1, 1, "1234567890", true, "123456789"},
        {"716 page 3: 4 is taken", 716, 3, {}, 1, 2, "4", false, "4"},
    };
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(open(c.mmc), nullptr);
        if (c.group >= 0)
            selectGroup(c.group);
        // The rules compare the typed text with other cells, so those cells must be filled before
        // the typing.
        applyEdits(c.before);
        // The answer has to wait in the queue before the typing starts, since the question comes
        // up during it. Cases that expect no cut queue nothing.
        if (c.cutAnswer)
            dialogs_.queueMessage(dialogs::MsgResult::Yes);
        typeOver(c.row, c.col, c.typed);
        EXPECT_EQ(cell(c.row, c.col), c.shown);
        expectCells(c.others);
        closeSheet();
    }
}

// A station of the third routing page that no port of the tenant has, a number a field cannot
// hold: the save writes nothing, keeps the sheet changed and says why.
TEST_F(Mmc700Sheets, ASaveThatFailsWritesNothingAndSaysSo)
{
    // A save that must fail as a whole, with the stored value and record count that prove nothing
    // was written.
    struct Failure {
        const char* name;
        int mmc;
        int group;
        std::vector<Record> records;
        std::vector<CellEdit> edits;
        StoredValue unchanged;
        int recordsBefore;
    };
    // Except for the bad cell, each case also changes the first row to a valid value. Were rows
    // written until the bad one is met, 11 would become 22 in 7092, and 5 would become 6 in 713,
    // where 300 exceeds the 255 a byte can hold.
    const Failure cases[] = {
        {"7092: a station no port of the tenant has", 709, 2, {{"7092", {{0, 0}, {1, 0}, {2, "11"}}}}, {{At(1), 1, "22"}, {At(9), 1, "999"}}, {"7092", 2, "tenant_no = 0 AND entry_no = 0", {}, "11"}, 1},
        {"713: 300 in a byte", 713, -1, {{"713", {{0, 0}, {1, 0}, {2, 5}, {3, "A"}, {4, "B"}}}}, {{At(1), 1, "6"}, {At(2), 1, "300"}}, {"713", 2, "tenant_no = 0 AND entry_no = 0", {}, 5}, 1},
        {"715: a message longer than its field", 715, -1, {{"715", {{0, 0}, {1, 0}, {2, "OLD"}}}}, {{At(1), 1, "NEW"}, {At(2), 1, "A MESSAGE FAR TOO LONG"}}, {"715", 2, "tenant_no = 0 AND msg_no = 0", {}, "OLD"}, 1},
    };
    for (const Failure& c : cases) {
        SCOPED_TRACE(c.name);
        const QString table = c.unchanged.table;
        // The table is emptied first, so the count at the end depends only on the records put in
        // here.
        execute(QStringLiteral("DELETE FROM %1").arg(table));
        putRecords(c.records);
        ASSERT_NE(open(c.mmc), nullptr);
        if (c.group >= 0)
            selectGroup(c.group);
        // The count is taken after opening and before the edits, so exactly one message may appear
        // between here and the end of the save.
        const int shownBefore = int(messages().size());
        applyEdits(c.edits);
        EXPECT_FALSE(save());
        EXPECT_EQ(messages().size(), shownBefore + 1) << "the user is told";
        EXPECT_TRUE(sheet()->sheetChanged());
        // The stored value reveals an overwritten record, and the count below reveals an added or
        // deleted one.
        expectStored({c.unchanged});
        EXPECT_EQ(recordCount(table), c.recordsBefore);
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
