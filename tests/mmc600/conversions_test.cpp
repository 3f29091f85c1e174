// Values that the group sheets show in another form than they store: counts shown one higher,
// 16-bit words shown unsigned, dial digits, destinations by kind, the all-stations port.
#include "mmc600_fixture.h"
#include "core/lang.h"

namespace q40::test {
namespace {

// The empty subclass gives this table a suite name of its own, so the instantiation at the end
// binds kConversions to the TEST_P below and to no other.
class ConversionCases : public GroupSheetCases {};

// GoogleTest builds a new fixture for each case, so a case sets up its own file and may not lean
// on an earlier entry of the table.
TEST_P(ConversionCases, ShowsAndStores)
{
    GetParam().run(*this);
}

// The first data row of the 607 sheet is the type-2 group 0 of tenant 0.
void openGroupOptions(GroupSheets& t)
{
    t.useGroupFile();
    // Field 2 holds the group type. The record has to be there before 607 opens, since the sheet's
    // rows come from the groups of type 2.
    t.putRecord(QStringLiteral("601"), {{0, 0}, {1, 0}, {2, 2}});
    ASSERT_NE(t.open(607), nullptr);
    // Two heading rows, 0 and 1, stand above the data, so the group is in row 2.
    ASSERT_EQ(t.grid().rows(), 3) << "one row for the one group of type 2";
    ASSERT_EQ(t.cell(2, 1), QStringLiteral("500"));
}

// Reads the file and not the grid, so it shows an edit only after a save.
QVariant field607(int field)
{
    return GroupSheets::stored(QStringLiteral("607"), field, QStringLiteral("tenant_no = 0 AND grp_no = 0"));
}

const SheetCase kConversions[] = {
    {"SystemBlocksWithoutRecordShowZeroAndSaveAddsThem",
     [](GroupSheets& t) {
         t.useGroupFile();
         // Takes away what a new file brings along, which is 50 by the next case, so the zeros
         // below stand for missing records.
         t.execute(QStringLiteral("DELETE FROM 606"));
         ASSERT_NE(t.open(606), nullptr);
         EXPECT_EQ(t.sheet()->cboGroup().text(), QStringLiteral("0"));
         EXPECT_EQ(t.sheet()->lblIndex2().caption(), QStringLiteral("0"));
         EXPECT_EQ(t.cell(t.rowOfPort(kStationA), 2), QStringLiteral("0"));
         // Nothing was edited, so the sheet is marked as changed by hand before the save.
         t.sheet()->setSheetChanged(true);
         ASSERT_TRUE(t.save());
         // The records were deleted above, so reading a 0 here proves that the save added them.
         EXPECT_EQ(t.stored(QStringLiteral("606"), 1, QStringLiteral("port_no = 9999")), QVariant(0));
         EXPECT_EQ(t.stored(QStringLiteral("606"), 1, QStringLiteral("port_no = ?"), {kStationA}), QVariant(0));
     }},
    {"SystemBlocksOfANewFile",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(606), nullptr);
         EXPECT_EQ(t.sheet()->cboGroup().text(), QStringLiteral("50"));
     }},
    {"CountsAreStoredOneLess",
     [](GroupSheets& t) {
         openGroupOptions(t);
         EXPECT_EQ(t.cell(2, 2), QStringLiteral("1")) << "the default of a group without a record";
         ASSERT_TRUE(t.type(2, 2, QStringLiteral("2")));
         ASSERT_TRUE(t.save());
         // Column 2 shows field 22 plus one: the default 1 stands for a stored 0, and the typed 2
         // is stored as 1.
         EXPECT_EQ(field607(22), QVariant(1));
         EXPECT_EQ(field607(23), QVariant(0));
     }},
    {"DialDigitHashIsEleven",
     [](GroupSheets& t) {
         openGroupOptions(t);
         ASSERT_TRUE(t.type(2, 5, QStringLiteral("#")));
         ASSERT_TRUE(t.save());
         EXPECT_EQ(field607(5), QVariant(11));
         // The new fill proves the way back, from the stored 11 to the sign.
         ASSERT_NE(t.reload(), nullptr);
         EXPECT_EQ(t.cell(2, 5), QStringLiteral("#"));
     }},
    {"PageDestinationTakesItsKindAndStoresOneLess",
     [](GroupSheets& t) {
         openGroupOptions(t);
         ASSERT_TRUE(t.type(2, 7, QStringLiteral("P4")));
         // Typing the destination also sets the kind in column 6; nothing else in this case writes
         // that cell.
         EXPECT_EQ(t.cell(2, 6), QStringLiteral("PAGE ZONE"));
         ASSERT_TRUE(t.save());
         // Columns and fields are crossed: the kind in column 6 goes to field 7, here 6, and the
         // destination in column 7 goes to field 6, where P4 is stored as 4 - 1 = 3.
         EXPECT_EQ(field607(7), QVariant(6));
         EXPECT_EQ(field607(6), QVariant(3));
         ASSERT_NE(t.reload(), nullptr);
         EXPECT_EQ(t.cell(2, 7), QStringLiteral("P4"));
     }},
    {"DigitsDestinationIsPacked",
     [](GroupSheets& t) {
         openGroupOptions(t);
         t.put(2, 6, QStringLiteral("DIGITS"));
         t.put(2, 7, QStringLiteral("321"));
         ASSERT_TRUE(t.save());
         // One digit per four bits from the top, with F in the unused place: 3, 2, 1, F gives
         // 0x321F. Field 7 again holds the kind, 14 for digits.
         EXPECT_EQ(field607(6), QVariant(0x321F));
         EXPECT_EQ(field607(7), QVariant(14));
         ASSERT_NE(t.reload(), nullptr);
         EXPECT_EQ(t.cell(2, 7), QStringLiteral("321"));
     }},
    {"AllStationsTextIsPort2000",
     [](GroupSheets& t) {
         openGroupOptions(t);
         EXPECT_EQ(t.cell(2, 13), LoadTitleString(10000)) << "the default of column 13";
         // The texts come from the string table, so the case compares with whatever the current
         // language shows.
         t.put(2, 13, LoadTitleString(10001));
         ASSERT_TRUE(t.save());
         EXPECT_EQ(field607(13), QVariant(2000));
         ASSERT_NE(t.reload(), nullptr);
         EXPECT_EQ(t.cell(2, 13), LoadTitleString(10001));
     }},
    {"AmountIsShownUnsignedAndKeepsItsBits",
     [](GroupSheets& t) {
         t.useGroupFile();
         // As a 16-bit word -2 is 0xFFFE, which read unsigned is 65534.
         t.putRecord(QStringLiteral("608"), {{0, kStationA}, {1, -2}});
         ASSERT_NE(t.open(608), nullptr);
         const int row = t.rowOfPort(kStationA);
         EXPECT_EQ(t.cell(row, 2), QStringLiteral("65534"));
         EXPECT_EQ(t.cell(t.rowOfPort(kStationB), 2), QStringLiteral("0"));
         t.sheet()->setSheetChanged(true);
         ASSERT_TRUE(t.save());
         // The shown 65534 has to return to the signed -2; stored as it is shown, it would no
         // longer be the same field value.
         EXPECT_EQ(t.stored(QStringLiteral("608"), 1, QStringLiteral("port_no = ?"), {kStationA}), QVariant(-2));
         EXPECT_EQ(t.stored(QStringLiteral("608"), 1, QStringLiteral("port_no = ?"), {kStationB}), QVariant(0));
     }},
    {"ReferenceNumberIsCountedFromOne",
     [](GroupSheets& t) {
         t.useGroupFile();
         t.putRecord(QStringLiteral("614"), {{0, kStationA}, {1, 0}});
         t.putRecord(QStringLiteral("614"), {{0, kStationB}, {1, 7}});
         ASSERT_NE(t.open(614), nullptr);
         EXPECT_EQ(t.cell(t.rowOfPort(kStationA), 2), QStringLiteral("1"));
         const int row = t.rowOfPort(kStationB);
         EXPECT_EQ(t.cell(row, 2), QStringLiteral("8"));
         // Blanks a number that was set, to tell "none" from the first number.
         t.put(row, 2, QString());
         ASSERT_TRUE(t.save());
         EXPECT_EQ(t.stored(QStringLiteral("614"), 1, QStringLiteral("port_no = ?"), {kStationA}), QVariant(0));
         // None is -1, because 0 is already the stored form of the shown 1.
         EXPECT_EQ(t.stored(QStringLiteral("614"), 1, QStringLiteral("port_no = ?"), {kStationB}), QVariant(-1));
     }},
    {"StatusNotSetShowsTheFirstTextAndSavesIt",
     [](GroupSheets& t) {
         t.useGroupFile();
         // 255 stands for a status that was not set; the sheet shows it as the first text of the
         // list.
         t.putRecord(QStringLiteral("611"), {{0, kStationA}, {1, 255}});
         ASSERT_NE(t.open(611), nullptr);
         EXPECT_EQ(t.cell(t.rowOfPort(kStationA), 2), QStringLiteral("LOG OUT"));
         ASSERT_TRUE(t.choose(t.rowOfPort(kStationB), 2, QStringLiteral("LOG IN")));
         ASSERT_TRUE(t.save());
         // This station was not edited, yet its 255 becomes 0: the save writes the place of the
         // shown text in the list, LOG OUT 0 and LOG IN 1.
         EXPECT_EQ(t.stored(QStringLiteral("611"), 1, QStringLiteral("port_no = ?"), {kStationA}), QVariant(0));
         EXPECT_EQ(t.stored(QStringLiteral("611"), 1, QStringLiteral("port_no = ?"), {kStationB}), QVariant(1));
     }},
};
// CaseName turns the name of each entry into the test name, so names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(GroupSheets, ConversionCases, ::testing::ValuesIn(kConversions), CaseName);

} // namespace
} // namespace q40::test
