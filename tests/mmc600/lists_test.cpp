// Lists saved as a whole: the tenant entries of MMC 610, the member groups of MMC 615 in records
// of 32 places, and the packed members of the zones of MMC 605.
#include "mmc600_fixture.h"

namespace q40::test {
namespace {

class ListCases : public GroupSheetCases {};

TEST_P(ListCases, SavesTheWholeList)
{
    GetParam().run(*this);
}

// A group's list is cut into records of 32 places, numbered by seq from 0. Field 2 is the type,
// field 3 the member count and fields 4 to 35 the places: place p is in record (p - 1) / 32, field
// 4 + (p - 1) % 32.
QVariant place615(int group, int seq, int field)
{
    return GroupSheets::stored(QStringLiteral("615"), field, QStringLiteral("group_no = ? AND seq_no = ?"), {group, seq});
}

constexpr int kHiddenStation = 14;   // numbered in the second tenant only

const SheetCase kLists[] = {
    {"EntriesOfTheTenantAreAllWrittenAndTheOtherTenantStays",
     [](GroupSheets& t) {
         t.useGroupFile();
         // A record of the second tenant, there to show that rewriting the first tenant's list
         // leaves it alone.
         t.putRecord(QStringLiteral("610"), {{0, 1}, {1, 0}, {2, QStringLiteral("Other")}, {3, 7}});
         ASSERT_NE(t.open(610), nullptr);
         ASSERT_TRUE(t.type(5, 1, QStringLiteral("Fifth")));
         ASSERT_TRUE(t.type(5, 2, QStringLiteral("5")));
         ASSERT_TRUE(t.save());
         // The save writes a record for each row below the heading, blank ones included, and not
         // just for the edited row.
         EXPECT_EQ(t.recordCount(QStringLiteral("610"), QStringLiteral("tenant_no = 0")), t.grid().rows() - 1);
         // Entries are numbered from 0 in the file, so row 5 of the sheet is entry 4.
         const auto entry = [&](int field, int entryNo) {
             return t.stored(QStringLiteral("610"), field, QStringLiteral("tenant_no = 0 AND entry_no = ?"), {entryNo});
         };
         EXPECT_EQ(entry(2, 4), QVariant(QStringLiteral("Fifth")));
         EXPECT_EQ(entry(3, 4), QVariant(5));
         EXPECT_EQ(entry(2, 0), QVariant(QString()));
         // An entry without a number is stored as 255, which the new fill below shows as blank;
         // the typed 5 is stored as it stands.
         EXPECT_EQ(entry(3, 0), QVariant(255));
         EXPECT_EQ(t.stored(QStringLiteral("610"), 2, QStringLiteral("tenant_no = 1")), QVariant(QStringLiteral("Other")));
         ASSERT_NE(t.reload(), nullptr);
         EXPECT_EQ(t.cell(5, 1), QStringLiteral("Fifth"));
         EXPECT_EQ(t.cell(1, 2), QString());
     }},
    {"ThirtyFourMembersTakeTwoRecords",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(615), nullptr);
         // Place 1 is in row 30, so the loop fills rows 30 to 63 of the first group. Odd places
         // get 201 and even ones 202, which lets the checks tell neighbouring places apart.
         for (int place = 1; place <= 34; ++place)
             t.put(29 + place, 1, place % 2 ? QStringLiteral("201") : QStringLiteral("202"));
         ASSERT_TRUE(t.save());
         EXPECT_EQ(t.recordCount(QStringLiteral("615"), QStringLiteral("group_no = 0")), 2);
         // Both records carry the count of the whole group, 34, and not their own share of 32 and
         // 2.
         EXPECT_EQ(place615(0, 0, 3), QVariant(34));
         EXPECT_EQ(place615(0, 1, 3), QVariant(34));
         // Place 32 is the last field of the first record, 4 + 31 = 35; place 33 starts again at
         // field 4 of the second.
         EXPECT_EQ(place615(0, 0, 35), QVariant(kStationB)) << "place 32";
         EXPECT_EQ(place615(0, 1, 4), QVariant(kStationA)) << "place 33";
         EXPECT_EQ(place615(0, 1, 5), QVariant(kStationB)) << "place 34";
         // The unused rest of the second record is filled with -1 up to its last field.
         EXPECT_EQ(place615(0, 1, 6), QVariant(-1));
         EXPECT_EQ(place615(0, 1, 35), QVariant(-1));
         EXPECT_EQ(place615(1, 0, 3), QVariant(0)) << "an empty group keeps its header record";
         ASSERT_NE(t.reload(), nullptr);
         EXPECT_EQ(t.cell(62, 1), QStringLiteral("201"));
         EXPECT_EQ(t.cell(63, 1), QStringLiteral("202"));
         EXPECT_EQ(t.cell(64, 1), QString());
     }},
    {"AMemberAloneInPlace40IsKept",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(615), nullptr);
         // Row 69 is place 40, as 69 - 29 = 40, and column 2 is group 1.
         ASSERT_TRUE(t.type(69, 2, QStringLiteral("203")));
         ASSERT_TRUE(t.save());
         // Place 40 is in record 39 / 32 = 1, at field 4 + 39 % 32 = 11. Unlike the members of
         // 601, these do not close up.
         EXPECT_EQ(place615(1, 1, 11), QVariant(kStationC));
         // The count is the number of members and not the last place in use, so it cannot tell a
         // reader where the list ends: here it is 1 with the member in place 40.
         EXPECT_EQ(place615(1, 0, 3), QVariant(1));
         ASSERT_NE(t.reload(), nullptr);
         EXPECT_EQ(t.cell(69, 2), QStringLiteral("203"));
     }},
    {"AMemberTheTenantCannotShowKeepsItsPort",
     [](GroupSheets& t) {
         t.useGroupFile();
         // The station has an empty number in the first tenant and 305 in the second, so a port
         // can be stored that the open page has no text for.
         t.addStation(kHiddenStation, 1, QString(), QStringLiteral("305"));
         std::map<int, QVariant> header{{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, kHiddenStation}, {5, kStationA}};
         // Empty places are written as -1, so the two ports above are the only members in the
         // record.
         for (int f = 6; f <= 35; ++f)
             header[f] = -1;
         t.putRecord(QStringLiteral("615"), header);
         ASSERT_NE(t.open(615), nullptr);
         // A blank cell here does not mean an empty place; the save has to tell the two apart.
         EXPECT_EQ(t.cell(30, 1), QString());
         EXPECT_EQ(t.cell(31, 1), QStringLiteral("201"));
         EXPECT_EQ(t.cell(1, 1), QStringLiteral("DIRECTED"));
         t.sheet()->setSheetChanged(true);
         ASSERT_TRUE(t.save());
         // Saving by the cell's text alone would turn this port into -1 and lose the other
         // tenant's member.
         EXPECT_EQ(place615(0, 0, 4), QVariant(kHiddenStation));
         EXPECT_EQ(place615(0, 0, 5), QVariant(kStationA));
         EXPECT_EQ(place615(0, 0, 2), QVariant(1));
         // The same record seen from the second tenant, where port 14 has a number.
         t.selectTenant(1);
         EXPECT_EQ(t.cell(30, 1), QStringLiteral("305"));
     }},
    {"ASecondPortTheTenantCannotShowKeepsItsPort",
     [](GroupSheets& t) {
         t.useGroupFile();
         t.addStation(kHiddenStation, 1, QString(), QStringLiteral("305"));
         t.putRecord(QStringLiteral("616"), {{0, kStationA}, {1, kHiddenStation}});
         t.putRecord(QStringLiteral("616"), {{0, kStationB}, {1, kStationC}});
         ASSERT_NE(t.open(616), nullptr);
         EXPECT_EQ(t.cell(t.rowOfPort(kStationA), 2), QString());
         // This cell showed 203 and is blanked by hand, in contrast to the one above, which is
         // blank from the fill on.
         t.put(t.rowOfPort(kStationB), 2, QString());
         ASSERT_TRUE(t.save());
         // The two blank cells are saved differently: the one that was not touched keeps its port,
         // the one that was emptied becomes -1.
         EXPECT_EQ(t.stored(QStringLiteral("616"), 1, QStringLiteral("port_no = ?"), {kStationA}), QVariant(kHiddenStation));
         EXPECT_EQ(t.stored(QStringLiteral("616"), 1, QStringLiteral("port_no = ?"), {kStationB}), QVariant(-1));
     }},
    {"ZoneMembersArePacked",
     [](GroupSheets& t) {
         t.useGroupFile();
         ASSERT_NE(t.open(605), nullptr);
         // The column's heading gives the zone number, which is the key of the record read below.
         ASSERT_EQ(t.cell(1, 1), QStringLiteral("5"));
         // Rows 3, 6 and 9 leave gaps before, between and after the members. Member rows start at
         // 2, so closed up the three go to fields 2, 3 and 4.
         ASSERT_TRUE(t.type(3, 1, QStringLiteral("201")));
         ASSERT_TRUE(t.type(6, 1, QStringLiteral("202")));
         ASSERT_TRUE(t.type(9, 1, QStringLiteral("203")));
         ASSERT_TRUE(t.save());
         const auto member = [&](int field) {
             return t.stored(QStringLiteral("605"), field, QStringLiteral("tenant_no = 0 AND zone_no = 5"));
         };
         EXPECT_EQ(member(2), QVariant(kStationA));
         EXPECT_EQ(member(3), QVariant(kStationB));
         EXPECT_EQ(member(4), QVariant(kStationC));
         EXPECT_EQ(member(5), QVariant(-1));
         EXPECT_EQ(member(9), QVariant(-1));
         EXPECT_EQ(t.recordCount(QStringLiteral("605"), QStringLiteral("tenant_no = 0")), 4) << "a record per zone column";
         ASSERT_NE(t.reload(), nullptr);
         // After the new fill the members are in rows 2 to 4 and no longer where they were typed.
         EXPECT_EQ(t.cell(2, 1), QStringLiteral("201"));
         EXPECT_EQ(t.cell(4, 1), QStringLiteral("203"));
     }},
};
INSTANTIATE_TEST_SUITE_P(GroupSheets, ListCases, ::testing::ValuesIn(kLists), CaseName);

// The group type and the ring mode of MMC 601 offer what the group and its type allow: the first
// station group is a normal or an operator group; a UCD group in country 1 rings in turn or
// distributes, never all at once.
TEST_F(GroupSheets, GroupTypesAndRingModesFollowTheGroup)
{
    useGroupFile();
    ASSERT_NE(open(601), nullptr);
    // Opens the cell's editor as a user would, copies its list and cancels, so that asking changes
    // nothing in the grid. A cell that does not go into editing gives an empty list.
    const auto offered = [&](int row, int col) {
        GridModel& g = grid();
        g.userMoveCursor(row, col);
        g.editCell();
        const QStringList items = g.isEditing() ? g.comboItems() : QStringList();
        g.cancelEdit();
        return items;
    };
    const int first = colOfPort(groupPortA());
    const int second = colOfPort(groupPortB());
    // colOfPort gives -1 for a port without a column, which must not be used as a grid position.
    ASSERT_GT(first, 0);
    ASSERT_GT(second, 0);
    EXPECT_EQ(offered(3, first), QStringList({"NORMAL", "OPERATOR"}));
    EXPECT_EQ(offered(3, second), QStringList({"NORMAL", "VOICE MAIL", "UCD", "AUTO ATTEND", "VM/AA", "OPERATOR",
                                               "NETWORK", "PAGING", "HOTEL"}));
    // The type is changed in the sheet and not saved, so the list of row 4 has to follow the cell
    // and not the stored record.
    ASSERT_TRUE(choose(3, second, QStringLiteral("UCD")));
    EXPECT_EQ(offered(4, second), QStringList({"SEQUENTIAL", "DISTRIBUTE"}));
    // Setting the type back brings RING ALL into the list again: the choice is worked out anew for
    // each edit.
    ASSERT_TRUE(choose(3, second, QStringLiteral("NORMAL")));
    EXPECT_EQ(offered(4, second), QStringList({"SEQUENTIAL", "DISTRIBUTE", "RING ALL"}));
    EXPECT_EQ(offered(78, second), QStringList({"DISABLE", "ENABLE"}));
}

} // namespace
} // namespace q40::test
