// Values with implied decimals, the single-entry sheets, and the editing rules of MMC 728-764.
#include "mmc740_fixture.h"
#include "rules/after_edit.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"

namespace q40::test {
namespace {

// One rate as typed and shown, with the two record fields it is stored in.
struct DecimalCase {
    const char* name;
    int version;
    QString typed;
    QString shown;
    QString option;
    QVariant hundredths;
    QVariant optionField;
};

// The long form has three decimals but its rate field holds hundredths, so the last digit goes
// into the upper half of the option field: 3125 gives 312 and 0x51, digit 5 above code 1, and 7
// gives 0 and 0x72. The short form has two decimals, so 312 is stored whole and the option field
// holds the bare code.
const DecimalCase kDecimalCases[] = {
    {"long form: 3125 with code 1", 411, "3125", "3.125", "PER CALL", 312, 0x51},
    {"long form: 7", 411, "7", "0.007", "PER MINUTE", 0, 0x72},
    {"short form: 312 with code 1", 245, "312", "3.12", "PER CALL", 312, 1},
    {"short form: 7", 245, "7", "0.07", "NONE", 7, 0},
    {"short form: 359", 245, "359", "3.59", "PER PULSE", 359, 3},
};

TEST_F(Mmc740Sheets, RatesOf761AreTypedAsDigitsAndStoredInHundredths)
{
    for (const DecimalCase& c : kDecimalCases) {
        SCOPED_TRACE(c.name);
        useFile({.version = c.version});
        execute("DELETE FROM 761");
        ASSERT_TRUE(open(761));
        put(1, 1, c.option);
        typeOver(1, 2, c.typed);   // the rule shows the digits with their decimals
        EXPECT_EQ(cell(1, 2), c.shown);
        ASSERT_TRUE(save());
        EXPECT_EQ(stored("761", 3, "tenant_no = 0 AND entry_no = 0"), c.hundredths);
        EXPECT_EQ(stored("761", 1, "tenant_no = 0 AND entry_no = 0"), c.optionField);
        // The grid's row count includes the heading row, hence the minus one. Rows nobody typed in
        // are stored as well.
        EXPECT_EQ(recordCount("761", "tenant_no = 0"), grid().rows() - 1) << "every row is stored";
        reopenFile();
        ASSERT_TRUE(open(761));
        // In the long form the text has to be put together again from both fields: 312 and the 5
        // of 0x51 give 3.125.
        EXPECT_EQ(rowTexts(1, 1, 2), QStringList({c.option, c.shown}));
        closeSheet();
    }
}

TEST_F(Mmc740Sheets, SingleEntrySheetsStoreWhatTheirChoiceMeans)
{
    useFile();
    // The condition 1 = 1 matches any record, for tables checked without a key, and "(no record)"
    // is the value expected when the table is empty. In the 744 case ON in row 3 sets field 3 to
    // 1, while field 1 of the same record is stored as 0.
    const SheetCase cases[] = {
        {"740: the second choice leaves one record holding 1", 740, {}, {{At(1), 0, "SEPARATE"}}, {{At(1), 0, "SHARED"}}, {{"740", 0, "1 = 1", {}, 1}}, {{At(1), 0, "SEPARATE"}}},
        {"740: the first choice empties the table", 740, {{"740", {{0, 1}}}}, {}, {}, {{"740", 0, "1 = 1", {}, QStringLiteral("(no record)")}}, {}},
        {"747: a blank number stores 80", 747, {}, {{At(1), 0, "80"}}, {{At(1), 0, ""}}, {{"747", 1, "tenant_no = 0", {}, 80}}, {{At(1), 0, "80"}}},
        {"746: the tenant and the code", 746, {}, {}, {{At(1), 0, "OUTGOING"}}, {{"746", 0, "1 = 1", {}, 0}, {"746", 1, "1 = 1", {}, 2}}, {{At(1), 0, "NO RECORD"}}},
        {"744: rows left at text 0 store 0", 744, {}, {{At(3), 1, "OFF"}}, {{At(3), 1, "ON"}}, {{"744", 3, "tenant_no = 0", {}, 1}, {"744", 1, "tenant_no = 0", {}, 0}}, {{At(3), 1, "ON"}}},
    };
    for (const SheetCase& c : cases) {
        SCOPED_TRACE(c.name);
        runCase(c);
    }
}

TEST_F(Mmc740Sheets, DestinationNumbersWriteTheirKind)
{
    useFile();
    addStation(16, 1, "201");
    ASSERT_TRUE(open(759));
    put(1, 1, "SALES");   // a row's destinations wait for its name
    // Kinds and numbers stand in pairs with the kind on the left, so a number in column 5 writes
    // its kind in column 4. 201 is the number of port 16, hence PORT.
    ASSERT_TRUE(type(1, 5, "201"));
    EXPECT_EQ(cell(1, 4), "PORT");
    // Emptied as the Delete command does: the text goes, then the after-edit event runs.
    gOldCellText = cell(1, 5);
    // The old text must be taken before this line, which overwrites the cell it is read from.
    put(1, 5, "");
    grdForm_AfterEdit(*sheet(), 1, 5);
    EXPECT_EQ(cell(1, 4), "NONE") << "an emptied number writes text 30 beside it";
    EXPECT_FALSE(type(1, 7, "999")) << "a number of no port is refused";
}

// MMC 734 as the 720 group lays it out: values 1 to 64, kept packed to the left.
TEST_F(Mmc740Sheets, ValuesOf734StayPackedToTheLeft)
{
    useFile();
    ASSERT_TRUE(open(734));
    // The first row below the headings, however many heading rows the sheet has.
    const int row = grid().fixedRows();
    ASSERT_GE(grid().cols(), 6);
    put(row, 1, "5");
    put(row, 2, "6");
    put(row, 5, "7");
    // The rule is called directly on a cell already filled by put. Columns 1 to 5 hold 5, 6,
    // blank, blank, 7 before it, and the 7 moves to column 3, the first gap.
    CheckAfterEditOfMmc(sheet(), 734, row, 5, "7");
    EXPECT_EQ(rowTexts(row, 1, 5), QStringList({"5", "6", "7", "", ""}));
    // A refused value is replaced by this text, so it is emptied to match the blank that column 5
    // held before the 65.
    gOldCellText.clear();
    put(row, 5, "65");
    CheckAfterEditOfMmc(sheet(), 734, row, 5, "65");
    EXPECT_EQ(cell(row, 4), "");
    EXPECT_EQ(cell(row, 5), "") << "65 is refused and the old text comes back";
}

// The after-edit rules of the name lists (728, 730) and of 734 reach their cells through the
// sheets' rule rows, as the user types.
TEST_F(Mmc740Sheets, TheListRulesReachTheCellsTyped)
{
    struct Typing {
        const char* name;
        int mmc;
        std::vector<CellEdit> before;   // put first
        int row, col;
        QString typed;
        QString shown;                  // what the cell holds afterwards
        std::vector<CellText> others;
    };
    // In the last case columns 2 and 3 are emptied first, so the 7 typed in column 4 lands in
    // column 2, beside the 5. Column 4 is then blank, which is why the expected text of the typed
    // cell is empty though the value was accepted.
    const Typing cases[] = {
        {"728: a number another row holds is refused", 728, {{At(1), 1, "300"}}, 2, 1, "300", ""},
        {"730: a name another row holds is refused", 730, {{At(1), 1, "SALES"}}, 2, 1, "SALES", ""},
        {"734: 65 is refused", 734, {{At(2), 2, ""}}, 2, 2, "65", ""},
        {"734: a value beside empty cells moves left", 734, {{At(2), 1, "5"}, {At(2), 2, ""}, {At(2), 3, ""}}, 2, 4, "7", "", {{At(2), 2, "7"}}},
    };
    useFile();
    for (const Typing& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(open(c.mmc));
        applyEdits(c.before);
        typeOver(c.row, c.col, c.typed);
        EXPECT_EQ(cell(c.row, c.col), c.shown);
        expectCells(c.others);
        closeSheet();
    }
}

// An edit that a save must refuse, and a stored value that has to survive it.
struct RefusedSave {
    const char* name;
    int version;
    int mmc;
    std::vector<CellEdit> edits;
    StoredValue unchanged;
};

TEST_F(Mmc740Sheets, ASaveThatFailsOnOneCellWritesNothing)
{
    // Each unchanged value is one put by the loop below. The 748 case edits port 121 and checks
    // port 120, so a save that wrote the good rows before failing would be noticed by the record
    // count or the value. In the 761 case the 5 of 1.005 belongs in the option field, for which
    // WEEKLY has no code. In the 762 case the largest value that fits is 65535.
    const RefusedSave cases[] = {
        {"748: 5300 is no card port number", 411, 748, {{Id("121"), 2, "5300"}}, {"748", 1, "port_no = 120", {}, 30}},
        {"761: a thousandths digit with an option the list lacks", 411, 761, {{At(1), 1, "WEEKLY"}, {At(1), 2, "1.005"}}, {"761", 3, "entry_no = 0", {}, 9}},
        {"762: 70000 does not fit 16 bits", 411, 762, {{At(2), 1, "70000"}}, {"762", 2, "entry_no = 0", {}, 9}},
    };
    for (const RefusedSave& c : cases) {
        SCOPED_TRACE(c.name);
        useFile({.version = c.version});
        // The tables are emptied in every case, so the records put below are the ones the sheet
        // opens on.
        for (const char* table : {"748", "761", "762"})
            execute(QStringLiteral("DELETE FROM %1").arg(table));
        addCardPorts();
        putRecord("748", {{0, 120}, {1, 30}});
        putRecord("761", {{0, 0}, {1, 1}, {2, 0}, {3, 9}});
        putRecord("762", {{0, 0}, {2, 9}});
        const int before = recordCount(QString::number(c.mmc));
        ASSERT_TRUE(open(c.mmc));
        // Counted after the sheet is open, so that a message shown while opening is not taken for
        // the one about the failed save.
        const int told = int(messages().size());
        applyEdits(c.edits);
        EXPECT_FALSE(save());
        EXPECT_EQ(messages().size(), told + 1) << "the user is told";
        // The sheet must still count as changed, because its edits are not in the file.
        EXPECT_TRUE(sheet()->sheetChanged());
        expectStored({c.unchanged});
        EXPECT_EQ(recordCount(QString::number(c.mmc)), before);
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
