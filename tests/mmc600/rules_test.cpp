// The editing rules of the group sheets: totals across rows, value ranges by page, the limit of
// stations with status 1, the queue limit of a station group, members by group type.
#include "mmc600_fixture.h"
#include "core/lang.h"

namespace q40::test {
namespace {

class RuleCases : public GroupSheetCases {};

TEST_P(RuleCases, AcceptsOrRefuses)
{
    GetParam().run(*this);
}

// Stations on ports 20 to 20 + count - 1, numbered 2001 on.
void addStations(GroupSheets& t, int count)
{
    for (int i = 0; i < count; ++i)
        t.addStation(20 + i, 1, QString::number(2001 + i));
}

const SheetCase kRules[] = {
    {"SpeedDialBlocksStayWithinTheSystemTotal",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(606), nullptr);
         t.put(t.rowOfPort(kStationA), 2, QStringLiteral("2"));
         t.put(t.rowOfPort(kStationB), 2, QStringLiteral("5"));
         // 191 for the system and 2 + 5 for two stations make 198. Two more reach 200 and are
         // accepted; three would make 201.
         t.sheet()->cboGroup().setText(QStringLiteral("191"));
         const int row = t.rowOfPort(kStationC);
         EXPECT_TRUE(t.type(row, 2, QStringLiteral("2"))) << t.messages().join(QLatin1Char('\n')).toStdString();
         EXPECT_FALSE(t.type(row, 2, QStringLiteral("3")));
         // A refused entry gives the cell back its last accepted value, not a blank.
         EXPECT_EQ(t.cell(row, 2), QStringLiteral("2"));
     }},
    {"AmountsGoInTens",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(608), nullptr);
         const int row = t.rowOfPort(kStationA);
         EXPECT_FALSE(t.type(row, 2, QStringLiteral("35")));
         ASSERT_FALSE(t.messages().isEmpty());
         // The message is known by its entry in the string table, so the check does not depend on
         // the language.
         EXPECT_TRUE(t.messages().last().startsWith(LoadTitleString(2039))) << t.messages().last().toStdString();
         EXPECT_TRUE(t.type(row, 2, QStringLiteral("40")));
     }},
    {"AtMostAHundredStationsAreLoggedIn",
     [](GroupSheets& t) {
         t.useGroupFile();
         addStations(t, 101);
         ASSERT_NE(t.open(611), nullptr);
         // Ports 20 to 118 are filled directly; the hundredth and the one after it then go through
         // the value list, where the limit is checked.
         for (int i = 0; i < 99; ++i)
             t.put(t.rowOfPort(20 + i), 2, QStringLiteral("LOG IN"));
         EXPECT_TRUE(t.choose(t.rowOfPort(119), 2, QStringLiteral("LOG IN"))) << "the hundredth";
         EXPECT_FALSE(t.choose(t.rowOfPort(120), 2, QStringLiteral("LOG IN"))) << "the hundred and first";
         EXPECT_TRUE(t.messages().last().contains(QStringLiteral("(FREE: 0)")));
         // The refused choice falls back to the text that was there before.
         EXPECT_EQ(t.cell(t.rowOfPort(120), 2), QStringLiteral("LOG OUT"));
     }},
    {"ReferenceNumbersByPage",
     [](GroupSheets& t) {
         t.useGroupFile();
         t.addStation(100, 6, QStringLiteral("701"));   // a trunk
         ASSERT_NE(t.open(614), nullptr);
         const int row = t.rowOfPort(kStationA);
         // 300 and 301 are the two sides of the border: the station page takes numbers up to 300,
         // the trunk page starts at 301.
         EXPECT_TRUE(t.type(row, 2, QStringLiteral("300")));
         EXPECT_FALSE(t.type(row, 2, QStringLiteral("301")));
         // The rows belong to the page, so the trunk's row is looked up after the change of page
         // and not before.
         t.selectGroup(1);
         const int trunk = t.rowOfPort(100);
         ASSERT_GE(trunk, 1) << "the trunk page lists the trunks";
         EXPECT_FALSE(t.type(trunk, 2, QStringLiteral("300")));
         EXPECT_TRUE(t.type(trunk, 2, QStringLiteral("301")));
     }},
    {"QueueLimitTakesTheNoLimitText",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(601), nullptr);
         const int col = t.colOfPort(t.groupPortA());
         // The cell turns the number into a text, so the case checks what the cell shows and not
         // the result of type.
         t.type(79, col, QStringLiteral("9999"));
         EXPECT_EQ(t.cell(79, col), QStringLiteral("NO LIMIT"));
         EXPECT_FALSE(t.type(79, col, QStringLiteral("0")));
         EXPECT_EQ(t.cell(79, col), QStringLiteral("NO LIMIT"));
         ASSERT_TRUE(t.save());
         // The file keeps the number 9999; the text exists in the sheet alone.
         EXPECT_EQ(t.stored(QStringLiteral("601"), 61, QStringLiteral("tenant_no = 0 AND grp_no = 0")), QVariant(9999));
     }},
    {"MembersOfAGroupRingingAllStopAt32",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(601), nullptr);
         const int col = t.colOfPort(t.groupPortA());
         ASSERT_TRUE(t.choose(4, col, QStringLiteral("RING ALL")));
         // Members start in row 30, so row 61 is place 32, the last one allowed here, and row 62
         // is place 33. The limit goes by place: this is the group's first entry.
         EXPECT_TRUE(t.type(61, col, QStringLiteral("201")));
         EXPECT_FALSE(t.type(62, col, QStringLiteral("202")));
         EXPECT_EQ(t.cell(62, col), QString());
         EXPECT_TRUE(t.messages().last().startsWith(LoadTitleString(2044)));
         // Row 40 is place 11, well within the limit, so the refusal comes from 201 being in row
         // 61 already.
         EXPECT_FALSE(t.type(40, col, QStringLiteral("201"))) << "a member stands once in its group";
     }},
    {"MembersFollowTheLineTypeOfTheGroupType",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(601), nullptr);
         const int col = t.colOfPort(t.groupPortB());   // the first group is normal or an operator group
         ASSERT_TRUE(t.choose(3, col, QStringLiteral("PAGING")));
         EXPECT_FALSE(t.type(30, col, QStringLiteral("201"))) << "a paging group takes paging ports only";
         ASSERT_TRUE(t.choose(3, col, QStringLiteral("NORMAL")));
         // The same number in the same cell is accepted once the type is back, so the refusal
         // above came from the group type.
         EXPECT_TRUE(t.type(30, col, QStringLiteral("201")));
     }},
};
INSTANTIATE_TEST_SUITE_P(GroupSheets, RuleCases, ::testing::ValuesIn(kRules), CaseName);

} // namespace
} // namespace q40::test
