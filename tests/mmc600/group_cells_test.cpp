// The cells of MMC 600 and 601 after a fill, an edit through the rules, a save and a new fill.
#include "mmc600_fixture.h"
#include "core/lang.h"

namespace q40::test {
namespace {

// The group comes before the tenant in the parameters but after it in the condition, so the bound
// values are swapped: field601(6, 1) reads field 6 of group 1 in tenant 0.
QVariant field601(int field, int group = 0, int tenant = 0)
{
    return GroupSheets::stored(QStringLiteral("601"), field, QStringLiteral("tenant_no = ? AND grp_no = ?"), {tenant, group});
}

class CellCases : public GroupSheetCases {};

TEST_P(CellCases, FillEditSaveAndFillAgain)
{
    GetParam().run(*this);
}

const SheetCase kCells[] = {
    {"TenantWithoutRecordShowsBlankEntriesAndSaveAddsIt",
     [](GroupSheets& t) {
         t.useGroupFile();
         t.execute(QStringLiteral("DELETE FROM 600"));
         ASSERT_NE(t.open(600), nullptr);
         for (int row = 1; row <= 6; ++row) {
             EXPECT_EQ(t.cell(row, 0), QString::number(row));
             EXPECT_EQ(t.cell(row, 1), QString());
         }
         ASSERT_TRUE(t.type(2, 1, QStringLiteral("202")));
         ASSERT_TRUE(t.save());
         EXPECT_EQ(t.stored(QStringLiteral("600"), 6), QVariant(0));
         // Row n is stored in field n - 1, so row 2 goes to field 1, and the typed 202 is kept as
         // its port 11.
         EXPECT_EQ(t.stored(QStringLiteral("600"), 1), QVariant(kStationB));
         // An entry left blank is stored as -1.
         EXPECT_EQ(t.stored(QStringLiteral("600"), 0), QVariant(-1));
     }},
    {"Port2000ShowsTheAllStationsTextAndKeepsIt",
     [](GroupSheets& t) {
         t.useGroupFile();
         t.execute(QStringLiteral("DELETE FROM 600"));
         t.putRecord(QStringLiteral("600"), {{0, 2000}, {1, -1}, {2, -1}, {3, -1}, {4, -1}, {5, -1}, {6, 0}});
         ASSERT_NE(t.open(600), nullptr);
         EXPECT_EQ(t.cell(1, 1), LoadTitleString(10001));
         // The record is saved without an edit, so the text in row 1 has to be turned back into
         // 2000 and not into an unknown number.
         t.sheet()->setSheetChanged(true);
         ASSERT_TRUE(t.save());
         EXPECT_EQ(t.stored(QStringLiteral("600"), 0), QVariant(2000));
     }},
    {"MembersCloseUpAndAnUnknownNumberKeepsItsPlaceBlank",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(601), nullptr);
         // The column is looked up by the port in the heading, so the case does not depend on the
         // order of the groups.
         const int col = t.colOfPort(t.groupPortA());
         ASSERT_GE(col, 1);
         // Members start in row 30, which is field 7. The three entries leave gaps at 30, 32 to 34
         // and 36 to 49, which the save closes.
         ASSERT_TRUE(t.type(31, col, QStringLiteral("201")));
         t.put(35, col, QStringLiteral("999"));   // no station has it
         ASSERT_TRUE(t.type(50, col, QStringLiteral("203")));
         ASSERT_TRUE(t.save());
         EXPECT_EQ(field601(7), QVariant(kStationA));
         // 999 belongs to no station, so it has no port to store; still it counts as an entry and
         // takes the second place as -1, which moves 203 to the third place, field 9.
         EXPECT_EQ(field601(8), QVariant(-1));
         EXPECT_EQ(field601(9), QVariant(kStationC));
         EXPECT_EQ(field601(10), QVariant(-1));
         ASSERT_NE(t.reload(), nullptr);
         EXPECT_EQ(t.cell(30, col), QStringLiteral("201"));
         // The place held by -1 comes back blank between the two members, so the typed 999 itself
         // is not kept.
         EXPECT_EQ(t.cell(31, col), QString());
         EXPECT_EQ(t.cell(32, col), QStringLiteral("203"));
         EXPECT_EQ(t.cell(33, col), QString());
     }},
    {"DestinationNumbersArePackedAndComeBackAsTyped",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(601), nullptr);
         const int a = t.colOfPort(t.groupPortA());
         const int b = t.colOfPort(t.groupPortB());
         ASSERT_TRUE(t.type(7, a, QStringLiteral("468")));
         ASSERT_TRUE(t.type(7, b, QStringLiteral("05")));
         ASSERT_TRUE(t.save());
         // The digits 4, 6, 8 and the filler F give 0x468F, or 18063, which fits a signed 16-bit
         // word without changing sign.
         EXPECT_EQ(field601(6, 0), QVariant(qint16(0x468F)));
         // The filler is F and not 0, so the leading zero of 05 is kept and the length of the
         // number can be read back: 0, 5, F, F.
         EXPECT_EQ(field601(6, 1), QVariant(0x05FF));
         // Opening the file anew before the sheet makes sure the texts come from what was written
         // to it.
         t.reopenFile();
         ASSERT_NE(t.open(601), nullptr);
         EXPECT_EQ(t.cell(7, a), QStringLiteral("468"));
         EXPECT_EQ(t.cell(7, b), QStringLiteral("05"));
     }},
    {"DestinationStationIsStoredAsItsPortAndAnUnchangedOneKeepsItsWord",
     [](GroupSheets& t) {
         t.useGroupFile();
         // Without its number port 15 cannot be shown as a station, which sets up the fallback
         // checked below.
         t.execute(QStringLiteral("UPDATE 724 SET tenant1_no = NULL WHERE port_no = 15"));
         t.putRecord(QStringLiteral("601"), {{0, 0}, {1, 1}, {6, 15}});   // port 15, which has no number
         ASSERT_NE(t.open(601), nullptr);
         ASSERT_TRUE(t.type(7, t.colOfPort(t.groupPortA()), QStringLiteral("202")));
         // 15 is 0x000F, which as packed digits reads 0, 0, 0 and the filler, hence the text 000.
         EXPECT_EQ(t.cell(7, t.colOfPort(t.groupPortB())), QStringLiteral("000"));
         ASSERT_TRUE(t.save());
         EXPECT_EQ(field601(6, 0), QVariant(kStationB));
         // The edit was in the other group's column; this word must come through the save of the
         // sheet unchanged.
         EXPECT_EQ(field601(6, 1), QVariant(15));
     }},
    {"Version259FillsAndSavesNeitherRow78Nor79",
     [](GroupSheets& t) {
         t.useGroupFile(259);
         // Field 59 belongs to row 78 and field 61 to row 79. Both get values other than the
         // defaults, so a write by the save would be seen.
         t.putRecord(QStringLiteral("601"), {{0, 0}, {1, 0}, {59, 1}, {61, 40}});
         ASSERT_NE(t.open(601), nullptr);
         const int col = t.colOfPort(t.groupPortA());
         EXPECT_EQ(t.cell(78, col), QString());
         EXPECT_EQ(t.cell(79, col), QString());
         // Texts are put into the two rows although this version does not fill them, to prove that
         // the save passes over them as well.
         t.put(78, col, QStringLiteral("DISABLE"));
         t.put(79, col, QStringLiteral("70"));
         ASSERT_TRUE(t.save());
         EXPECT_EQ(field601(59), QVariant(1));
         EXPECT_EQ(field601(61), QVariant(40));
     }},
    {"Version262FillsAndSavesRow78Only",
     [](GroupSheets& t) {
         t.useGroupFile(262);
         t.putRecord(QStringLiteral("601"), {{0, 0}, {1, 0}, {59, 1}, {61, 40}});
         ASSERT_NE(t.open(601), nullptr);
         const int col = t.colOfPort(t.groupPortA());
         // Here row 78 is in use: a stored 1 shows ENABLE, and DISABLE is saved as 0.
         EXPECT_EQ(t.cell(78, col), QStringLiteral("ENABLE"));
         EXPECT_EQ(t.cell(79, col), QString());
         t.put(78, col, QStringLiteral("DISABLE"));
         t.put(79, col, QStringLiteral("70"));
         ASSERT_TRUE(t.save());
         EXPECT_EQ(field601(59), QVariant(0));
         // Row 79 is still out of use in this version, so the 70 put into it is dropped and the
         // old 40 stays.
         EXPECT_EQ(field601(61), QVariant(40));
     }},
    {"GroupWithoutRecordShowsDefaultsAndSaveAddsThem",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(601), nullptr);
         const int col = t.colOfPort(t.groupPortB());
         EXPECT_EQ(t.cell(3, col), QStringLiteral("NORMAL"));
         EXPECT_EQ(t.cell(5, col), QStringLiteral("15"));
         EXPECT_EQ(t.cell(78, col), QStringLiteral("DISABLE"));
         EXPECT_EQ(t.grid().rowHeight(20), 0) << "rows 11 to 29 are hidden";
         // One edit is enough to add the record; the fields checked below it were not typed and
         // come from the defaults of the fill.
         ASSERT_TRUE(t.type(2, col, QStringLiteral("Sales")));
         ASSERT_TRUE(t.save());
         EXPECT_EQ(field601(55, 1), QVariant(QStringLiteral("Sales")));
         EXPECT_EQ(field601(4, 1), QVariant(15));
         // Neither a destination nor a queue limit was given, and both fields take -1 for that.
         EXPECT_EQ(field601(6, 1), QVariant(-1));
         EXPECT_EQ(field601(61, 1), QVariant(-1));
     }},
};
INSTANTIATE_TEST_SUITE_P(TenantOperatorsAndStationGroups, CellCases, ::testing::ValuesIn(kCells), CaseName);

} // namespace
} // namespace q40::test
