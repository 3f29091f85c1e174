// MMC 862, 863, 867, 890 and 902 as a user drives them in a new file: what each shows, what a
// save stores, and the cells' rules.
#include "mmc860_fixture.h"

namespace q40::test {
namespace {

// Tests put their records into a new file, open the sheet, edit, save and then check the table
// fields. Where a value must also survive in the file, they reopen it and read the cells again.
class SystemSheets : public Mmc860 {
protected:
    static constexpr int kPort = 272;
    static constexpr int kPort2 = 273;
    static constexpr int kSipPhone = 78;
    static QVariant field(const QString& table, int f, const QString& where, const QVariantList& values)
    {
        // Fields are named by their position in the table, counted from 0, not by column name.
        return stored(table, f, where, values);
    }
    // Cards of the card layout: cabinet, slot, card kind.
    void useCards(const std::vector<std::array<int, 3>>& cards)
    {
        // Empties the card layout first, so a test sees no cards but those it lists.
        execute(QStringLiteral("DELETE FROM 806"));
        for (const auto& c : cards)
            putRecord("806", {{0, c[0]}, {1, c[1]}, {2, c[2]}, {3, 0}, {6, 255}});
    }
};

// ---- 862: a column per card of kinds 0, 23, 58, 109 in slots 0-5
TEST_F(SystemSheets, CardSettingsHaveAColumnPerCardOfTheirKinds)
{
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    // Two of the five cards must drop out: one of a fitting kind sits in slot 7, the other is of
    // kind 5. Three card columns and the title column make the four below.
    useCards({{0, 1, 23}, {0, 3, 58}, {0, 7, 0}, {1, 0, 5}, {1, 2, 109}});
    ASSERT_NE(open(862), nullptr);
    ASSERT_EQ(grid().cols(), 4) << "slot 7 and the other kind get no column";
    // Cabinets and slots are shown counted from 1, so slots 1, 3 and 2 read 2, 4 and 3.
    EXPECT_EQ(rowTexts(0, 1, 3), (QStringList{"1", "1", "2"}));
    EXPECT_EQ(rowTexts(1, 1, 3), (QStringList{"2", "4", "3"}));
    EXPECT_EQ(cell(2, 1), "Disable");
    EXPECT_TRUE(hidden(2)) << "the card option is hidden off-line";
    EXPECT_EQ(cell(3, 1), "");
    EXPECT_EQ(cell(4, 1), "Normal");
    EXPECT_TRUE(choose(4, 2, QStringLiteral("Priority")));
    // Number 201 belongs to the station on port 272 and is stored as that port. Number 999 goes
    // into the next entry, to be stored as -1.
    put(3, 1, QStringLiteral("201"));
    put(5, 1, QStringLiteral("999"));   // a number no port carries
    ASSERT_TRUE(save());
    const QString card = QStringLiteral("lpno = ? AND slot = ?");
    EXPECT_EQ(recordCount("862"), 3);
    EXPECT_EQ(field("862", 2, card, {0, 1}), QVariant(0));
    EXPECT_EQ(field("862", 6, card, {0, 1}), QVariant(kPort));
    // An entry takes three fields: its index at 4 + 3n, its option at 5 + 3n, its port at 6 + 3n.
    // Entry 1 thus has its port in field 9, and the last one, n = 15, has its index in field 49
    // and its port in field 51.
    EXPECT_EQ(field("862", 9, card, {0, 1}), QVariant(-1));
    EXPECT_EQ(field("862", 5, card, {0, 3}), QVariant(1));
    EXPECT_EQ(field("862", 4 + 3 * 15, card, {0, 3}), QVariant(15)) << "entry indexes 0 to 15";
    EXPECT_EQ(field("862", 6 + 3 * 15, card, {0, 3}), QVariant(-1));
    reopenFile();
    ASSERT_NE(open(862), nullptr);
    EXPECT_EQ(cell(3, 1), "201");
    EXPECT_EQ(cell(5, 1), "") << "an unknown number was saved as no port";
    EXPECT_EQ(cell(4, 2), "Priority");
}

TEST_F(SystemSheets, CardSettingsWithoutACardAreAnEmptySheet)
{
    useFile();
    // One card is of another kind and the other sits outside slots 0 to 5, so no column is left
    // beside the titles.
    useCards({{0, 1, 5}, {0, 7, 23}});
    ASSERT_NE(open(862), nullptr);
    EXPECT_EQ(grid().cols(), grid().fixedCols());
    EXPECT_FALSE(sheet()->tbrChild().buttonEnabled(SheetButton::Save));
    EXPECT_TRUE(messages().join(QLatin1Char('\n')).contains(QStringLiteral("No further entry was found.")));
}

// ---- 863: saved in code order, renumbered
constexpr int kCode = 1;
constexpr int kLength = 10;

TEST_F(SystemSheets, NodesAreSavedInCodeOrderAndRenumbered)
{
    useFile();
    ASSERT_NE(open(863), nullptr);
    ASSERT_EQ(grid().cols(), 11);
    EXPECT_EQ(rowTexts(1, 0, 10), (QStringList{"1", "", "", "", "", "", "", "", "0", "None", "0"}))
        << "a row without a record shows the column defaults";
    // The codes are out of order with a gap, so the save has to sort, close the gap and number the
    // records from 0: "1", "15", "20".
    const QStringList codes = {"20", "1", "", "15"};
    for (int i = 0; i < codes.size(); ++i)
        put(i + 1, kCode, codes[i]);
    put(3, 2, QStringLiteral("10.0.0.9"));   // the row without a code: not written
    // Row 2 holds code "1", which sorts first. Its address and name must move with it to entry 0,
    // which the field checks below confirm.
    put(2, 2, QStringLiteral("10.0.0.254"));
    put(2, 6, QStringLiteral("Head office"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("863"), 3);
    EXPECT_EQ(field("863", 1, "entry = ?", {0}), QVariant("1"));
    EXPECT_EQ(field("863", 1, "entry = ?", {1}), QVariant("15"));
    EXPECT_EQ(field("863", 1, "entry = ?", {2}), QVariant("20"));
    EXPECT_EQ(field("863", 2, "entry = ?", {0}), QVariant(10));
    EXPECT_EQ(field("863", 5, "entry = ?", {0}), QVariant(254));
    EXPECT_FALSE(field("863", 6, "entry = ?", {0}).isValid()) << "an empty address is Null";
    EXPECT_EQ(field("863", 18, "entry = ?", {0}), QVariant("Head office"));
    EXPECT_EQ(field("863", 18, "entry = ?", {1}), QVariant("")) << "an empty text is stored empty";
    EXPECT_EQ(field("863", 21, "entry = ?", {1}), QVariant(0));
    // The save also reorders the open sheet, so its rows match the stored records without a
    // reload.
    for (int row = 1; row <= 4; ++row) {
        EXPECT_EQ(cell(row, 0), QString::number(row));
        EXPECT_EQ(cell(row, kCode), (QStringList{"1", "15", "20", ""})[row - 1]);
    }
    // The uncoded row is not stored, but what was typed in it stays on the sheet.
    EXPECT_GT(rowWith(2, QStringLiteral("10.0.0.9")), 3) << "the row without a code moved below the coded ones";
    reopenFile();
    ASSERT_NE(open(863), nullptr);
    EXPECT_EQ(rowTexts(1, 1, 2), (QStringList{"1", "10.0.0.254"}));
    EXPECT_EQ(cell(3, kCode), "20");
}

TEST_F(SystemSheets, NodesWithoutACodeLeaveThePlaceholderRecordAlone)
{
    useFile();
    putRecord("863", {{0, 0}, {1, "7"}, {2, 1}, {3, 2}, {4, 3}, {5, 4}});
    ASSERT_NE(open(863), nullptr);
    EXPECT_EQ(cell(1, 2), "1.2.3.4");
    // Removes the last code, so no node is left to store. The table still keeps one record: entry
    // 0 with a Null code and name and with zeros in the address, not the old 1.2.3.4.
    put(1, kCode, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("863"), 1);
    EXPECT_EQ(field("863", 0, "1 = 1", {}), QVariant(0));
    EXPECT_FALSE(field("863", 1, "1 = 1", {}).isValid());
    EXPECT_EQ(field("863", 2, "1 = 1", {}), QVariant(0));
    EXPECT_FALSE(field("863", 18, "1 = 1", {}).isValid());
    EXPECT_EQ(field("863", 33, "1 = 1", {}), QVariant(0));
    reopenFile();
    ASSERT_NE(open(863), nullptr);
    EXPECT_EQ(rowTexts(1, 0, 2), (QStringList{"1", "", ""})) << "the placeholder shows only its number";
    // Shows the difference between the two kinds of empty row: the placeholder record leaves its
    // cells blank, while a row without a record gets the column defaults.
    EXPECT_EQ(cell(2, 9), "None") << "the next row has no record";
}

TEST_F(SystemSheets, ANodeAddressThatCannotBeSplitLeavesTheTableAsItWas)
{
    useFile();
    putRecord("863", {{0, 0}, {1, "5"}});
    ASSERT_NE(open(863), nullptr);
    put(1, kCode, QStringLiteral("9"));
    put(2, kCode, QStringLiteral("3"));
    // Three parts instead of four. The fault is in the second row, so a save that wrote row by row
    // would already have replaced the record of the first.
    put(2, 3, QStringLiteral("10.0.1"));
    dialogs_.clear();
    EXPECT_FALSE(save());
    // The sheet stays marked as changed, so the refused edits are still waiting to be saved.
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_EQ(recordCount("863"), 1);
    EXPECT_EQ(field("863", 1, "1 = 1", {}), QVariant("5"));
    // "9" still stands above "3": a refused save must not sort the rows either.
    EXPECT_EQ(cell(1, kCode), "9") << "the sheet keeps its order";
    EXPECT_TRUE(messages().join(QLatin1Char('\n')).contains(QStringLiteral("10.0.1")));
}

TEST_F(SystemSheets, ANodeCodeSetsItsLengthWhichCannotGoBelowIt)
{
    useFile();
    ASSERT_NE(open(863), nullptr);
    ASSERT_TRUE(enter(1, kCode, QStringLiteral("12345")));
    EXPECT_EQ(cell(1, kLength), "5");
    dialogs_.clear();
    EXPECT_FALSE(enter(1, kLength, QStringLiteral("4")));
    EXPECT_EQ(cell(1, kLength), "5");
    ASSERT_FALSE(messages().isEmpty());
    EXPECT_EQ(messages().last(), QStringLiteral("Enter a number from 5 to 24.|Out of Range"));
    EXPECT_TRUE(enter(1, kLength, QStringLiteral("6")));
    // "123" is how "12345" of row 1 begins. A code that begins another row's code is refused.
    EXPECT_FALSE(enter(2, kCode, QStringLiteral("123"))) << "the beginning of another row's code";
    EXPECT_FALSE(openEditor(3, kLength)) << "no length without a code";
}

// ---- 867: the SIP phone columns; 890: one option per port
TEST_F(SystemSheets, StandardSipPhonesKeepTheirHardwareAddress)
{
    useFile();
    addStation(kPort, kSipPhone, QStringLiteral("2001"));
    addStation(kPort2, kSipPhone, QStringLiteral("2002"));
    // Fields 6 to 11 are the hardware address as decimal bytes: 0, 160, 177, 194, 211, 228 read 00
    // A0 B1 C2 D3 E4.
    putRecord("867", {{0, kPort}, {1, 1}, {2, 10}, {3, 0}, {4, 0}, {5, 7}, {6, 0}, {7, 160}, {8, 177}, {9, 194}, {10, 211}, {11, 228}, {12, "Desk"}, {14, 255}});
    ASSERT_NE(open(867), nullptr);
    ASSERT_EQ(grid().cols(), 10);
    const int row = rowOfPort(kPort);
    const int other = rowOfPort(kPort2);
    // Makes sure the port has a row below the titles before its cells are compared.
    ASSERT_GT(row, 0);
    EXPECT_EQ(rowTexts(row, 2, 7), (QStringList{"Advanced SIP", "10.0.0.7", "00A0B1C2D3E4", "Desk", "", "UDP"}));
    EXPECT_EQ(rowTexts(other, 2, 4), (QStringList{"Standard SIP", "", "FFFFFFFFFFFF"})) << "the column defaults";
    // Typed in lower case, yet it must give the same bytes; after reopening, the cell shows upper
    // case.
    put(row, 4, QStringLiteral("00a0b1c2d3e4"));
    // An emptied address is stored as six times 255, the same FFFFFFFFFFFF that a phone without a
    // record shows.
    put(other, 4, QString());
    ASSERT_TRUE(save());
    const QString where = QStringLiteral("port_no = ?");
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(field("867", 6 + i, where, {kPort}), QVariant((QList<int>{0, 160, 177, 194, 211, 228})[i]));
        EXPECT_EQ(field("867", 6 + i, where, {kPort2}), QVariant(255)) << "an emptied address";
    }
    // The record held 255 here and this cell was not edited: the save writes the field anew.
    EXPECT_EQ(field("867", 14, where, {kPort}), QVariant(0)) << "the text of list id 10";
    reopenFile();
    ASSERT_NE(open(867), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPort), 4), "00A0B1C2D3E4");
    EXPECT_EQ(cell(rowOfPort(kPort2), 4), "FFFFFFFFFFFF");
    put(rowOfPort(kPort), 4, QStringLiteral("00A0B1C2D3E4"));
    ASSERT_TRUE(save());
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(field("867", 6 + i, where, {kPort}), QVariant((QList<int>{0, 160, 177, 194, 211, 228})[i]))
            << "the same bytes from upper case";
}

TEST_F(SystemSheets, PortOptionsShowTheStoredOptionAndKeepItThroughASave)
{
    useFile();
    addStation(kPort, 1, QStringLiteral("201"));
    addStation(kPort2, 1, QStringLiteral("202"));
    addStation(kPort2 + 1, 1, QStringLiteral("203"));
    putRecord("890", {{0, kPort}, {1, 3}});
    putRecord("890", {{0, kPort2}, {1, 1}});
    ASSERT_NE(open(890), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPort), 2), "Hot Desk");
    EXPECT_EQ(cell(rowOfPort(kPort2 + 1), 2), "Normal") << "a port without a record";
    // Put straight into the cell, as the list does not offer this text. It is stored as 255,
    // whereas an emptied cell further down is stored as 0, "Normal".
    put(rowOfPort(kPort2), 2, QStringLiteral("Unknown"));
    ASSERT_TRUE(save());
    const QString where = QStringLiteral("port_no = ?");
    EXPECT_EQ(field("890", 1, where, {kPort}), QVariant(3)) << "an unchanged port keeps its option";
    EXPECT_EQ(field("890", 1, where, {kPort2}), QVariant(255)) << "a text the list does not hold";
    // The save also gives a record to the port that had none, with the option its row showed.
    EXPECT_EQ(field("890", 1, where, {kPort2 + 1}), QVariant(0));
    ASSERT_TRUE(choose(rowOfPort(kPort2), 2, QStringLiteral("Hot Desk")));
    put(rowOfPort(kPort), 2, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(field("890", 1, where, {kPort2}), QVariant(3));
    EXPECT_EQ(field("890", 1, where, {kPort}), QVariant(0)) << "an emptied cell";
    reopenFile();
    ASSERT_NE(open(890), nullptr);
    EXPECT_EQ(cell(rowOfPort(kPort2), 2), "Hot Desk");
    EXPECT_EQ(cell(rowOfPort(kPort), 2), "Normal");
}

// ---- 902: one record of timers
TEST_F(SystemSheets, TimersDefaultToZeroAndRowNineToFive)
{
    useFile();
    ASSERT_NE(open(902), nullptr);
    // One title row and twenty timers; row r is stored in field r - 1, so row 3 goes to field 2
    // and row 9 to field 8.
    ASSERT_EQ(grid().rows(), 21);
    for (int row = 1; row < grid().rows(); ++row)
        EXPECT_EQ(cell(row, 1), row == 9 ? "5" : "0") << "row " << row;
    EXPECT_TRUE(hidden(8));
    ASSERT_TRUE(type(3, 1, QStringLiteral("45")));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("902"), 1);
    EXPECT_EQ(only("902", 2), QVariant(45));
    EXPECT_EQ(only("902", 8), QVariant(5));
    EXPECT_EQ(only("902", 0), QVariant(0));
    // Reads the value back twice: here from the reloaded sheet, below from the reopened file.
    ASSERT_NE(reload(), nullptr);
    EXPECT_EQ(cell(3, 1), "45");
    reopenFile();
    ASSERT_NE(open(902), nullptr);
    EXPECT_EQ(cell(3, 1), "45");
}

TEST_F(SystemSheets, TheHiddenTimerSurvivesASaveAndAnEmptiedRowNineStoresFive)
{
    useFile();
    // Field 7 belongs to the hidden row 8. The save writes the whole record, so that row has to be
    // filled as well or the 12 would be lost.
    putRecord("902", {{0, 3}, {7, 12}, {8, QVariant()}});
    ASSERT_NE(open(902), nullptr);
    EXPECT_EQ(cell(8, 1), "12");
    EXPECT_EQ(cell(9, 1), "5") << "a Null field of row 9";
    // The default of row 9 holds on both ways: a Null field shows 5, and an emptied cell stores 5,
    // where the text without a number in row 1 stores 0.
    put(9, 1, QString());
    put(1, 1, QStringLiteral("abc"));
    ASSERT_TRUE(save());
    EXPECT_EQ(only("902", 7), QVariant(12));
    EXPECT_EQ(only("902", 8), QVariant(5));
    EXPECT_EQ(only("902", 0), QVariant(0)) << "a text without a number";
    put(2, 1, QStringLiteral("70000"));
    dialogs_.clear();
    // One value that cannot be saved refuses the whole record: field 1 keeps its 0 and the hidden
    // timer its 12.
    EXPECT_FALSE(save());
    EXPECT_EQ(only("902", 1), QVariant(0)) << "the old record stays";
    EXPECT_EQ(only("902", 7), QVariant(12));
}

} // namespace
} // namespace q40::test
