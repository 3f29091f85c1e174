// The list sheets: what each list keeps of its rows when saved, and what it shows again.
#include "mmc740_fixture.h"
#include "core/capacity.h"

namespace q40::test {
namespace {

// These conditions must stand above kListCases: objects in one source file are initialised in the
// order of their definition, and the table copies them.
const QString kEntry0 = QStringLiteral("entry_no = 0");
const QString kEntry1 = QStringLiteral("entry_no = 1");

// Each case gives the records put in beforehand, the cells expected on opening, the cells entered,
// the values expected in the file and the cells expected afterwards. In the first, the rows are B,
// a nameless 202, and A: the nameless row goes, A becomes entry 0 and B entry 1, with 201 stored
// as port 16 and kind 1. In the 762 case 40000 does not fit a signed 16-bit word and is stored as
// 40000 - 65536 = -25536.
const SheetCase kListCases[] = {
    {"759: names B, blank, A store A and B; the unnamed row is dropped", 759, {}, {{At(1), 2, "NONE"}, {At(1), 14, "NORMAL"}, {At(1), 15, "NO"}}, {{At(1), 1, "B"}, {At(1), 2, "PORT"}, {At(1), 3, "201"}, {At(2), 3, "202"}, {At(3), 1, "A"}, {At(3), 15, "YES"}}, {{"759", 1, kEntry0, {}, "A"}, {"759", 1, kEntry1, {}, "B"}, {"759", 2, kEntry1, {}, 16}, {"759", 8, kEntry1, {}, 1}, {"759", 15, kEntry0, {}, 1}, {"759", 15, kEntry1, {}, 0}}, {{At(1), 1, "A"}, {At(2), 1, "B"}, {At(2), 2, "PORT"}, {At(2), 3, "201"}, {At(3), 1, ""}}},
    {"759: a kind of none stores -1 whatever the number cell holds", 759, {}, {}, {{At(1), 1, "X"}, {At(1), 2, "NONE"}, {At(1), 3, "201"}}, {{"759", 2, kEntry0, {}, -1}, {"759", 8, kEntry0, {}, 0}}, {{At(1), 3, ""}}},
    {"760: names in the rows of entries 1 and 4 keep those numbers", 760, {}, {}, {{Id("1"), 1, "Day"}, {Id("1"), 3, "ON"}, {Id("4"), 1, "Night"}, {Id("2"), 2, "ON"}}, {{"760", 2, "tenant_no = 0 AND name = 'Day'", {}, 1}, {"760", 2, "tenant_no = 0 AND name = 'Night'", {}, 4}, {"760", 5, "entry_no = 1", {}, 1}, {"760", 4, "entry_no = 4", {}, 0}}, {{Id("1"), 1, "Day"}, {Id("1"), 3, "ON"}, {Id("2"), 2, ""}, {Id("4"), 2, "OFF"}}},
    {"762: a blank value stores 100; 40000 goes through its signed form", 762, {{"762", {{0, 1}, {2, -1}}}}, {{At(2), 1, "100"}}, {{At(1), 1, ""}, {At(2), 1, "40000", true}}, {{"762", 2, kEntry0, {}, 100}, {"762", 2, kEntry1, {}, -25536}}, {{At(1), 1, "100"}, {At(2), 1, "40000"}}},
    {"764: B, blank, A store A and B", 764, {}, {}, {{At(1), 1, "B"}, {At(3), 1, "A"}}, {{"764", 1, kEntry0, {}, "A"}, {"764", 1, kEntry1, {}, "B"}}, {{At(1), 1, "A"}, {At(2), 1, "B"}, {At(3), 1, ""}}},
};

TEST_F(Mmc740Sheets, ListsKeepWhatTheirRowsHold)
{
    useFile();
    // The 759 cases enter 201 and 202 as numbers, and the expected 16 is the port given to 201
    // here.
    addStation(16, 1, "201");
    addStation(17, 1, "202");
    for (const SheetCase& c : kListCases) {
        SCOPED_TRACE(c.name);
        runCase(c);
    }
}

TEST_F(Mmc740Sheets, EmptyListsLeaveTheirPlaceholders)
{
    useFile();
    // Saving a list with no entries still leaves one record, entry 0 with an empty name.
    for (const int mmc : {759, 764, 765}) {
        SCOPED_TRACE(mmc);
        ASSERT_TRUE(open(mmc));
        ASSERT_TRUE(save());
        EXPECT_EQ(recordCount(QString::number(mmc)), 1);
        EXPECT_EQ(stored(QString::number(mmc), 1, kEntry0), QVariant(QString()));
        closeSheet();
    }
    // The placeholder of 759 has -1 as its destination and 0 as its kind, the same pair that a
    // named row of kind NONE stores.
    EXPECT_EQ(stored("759", 2, kEntry0), QVariant(-1));
    EXPECT_EQ(stored("759", 7, kEntry0), QVariant(-1));
    EXPECT_EQ(stored("759", 8, kEntry0), QVariant(0));
    EXPECT_EQ(stored("759", 17, kEntry0), QVariant(0));
}

TEST_F(Mmc740Sheets, AGroupDestinationIsStoredByItsGroupNumber)
{
    useFile();
    // The group sits three ports above the base, so the save must store 3 and not the port number.
    // Its kind is 2, where a station's is 1.
    addStation(gGroupPortBase1 + 3, 102, "500");
    ASSERT_TRUE(open(759));
    ASSERT_TRUE(type(1, 1, "Sales"));
    ASSERT_TRUE(type(1, 3, "500"));
    EXPECT_EQ(cell(1, 2), "GROUP");   // the rule writes the kind of the number
    ASSERT_TRUE(save());
    EXPECT_EQ(stored("759", 2, kEntry0), QVariant(3));
    EXPECT_EQ(stored("759", 8, kEntry0), QVariant(2));
    // Reading the file again shows that 3 and kind 2 are enough to find the number 500 and the
    // kind GROUP.
    reopenFile();
    ASSERT_TRUE(open(759));
    EXPECT_EQ(rowTexts(1, 1, 3), QStringList({"Sales", "GROUP", "500"}));
}

TEST_F(Mmc740Sheets, AHiddenRowOf765IsNotStored)
{
    useFile();
    ASSERT_TRUE(open(765));
    put(1, 1, "First");
    put(2, 1, "Hidden");
    put(3, 1, "Third");
    // A height of 0 hides the row. Its text is still in the grid, yet the save passes over it, and
    // "Third" moves up from the third row to entry 1.
    grid().setRowHeight(2, 0);
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("765"), 2);
    EXPECT_EQ(stored("765", 1, kEntry1), QVariant("Third"));
}

struct RoutingCase {
    const char* name;
    int version;
    int records;   // of tenant 0 after an all-blank save
};

TEST_F(Mmc740Sheets, TheRoutingTableKeepsItsFixedEntries)
{
    for (const RoutingCase& c : {RoutingCase{"2.60 and on: entries 0, 198 and 199", 411, 3},
                                 RoutingCase{"before 2.60: entries 0 and 199", 259, 2}}) {
        SCOPED_TRACE(c.name);
        useFile({.version = c.version});
        // The table is emptied first so that the counts below include only what this save writes
        // and the one record of tenant 1 added next.
        execute("DELETE FROM 763");
        putRecord("763", {{0, 0}, {1, 1}, {3, "9"}, {5, -1}, {6, -1}});
        ASSERT_TRUE(open(763));
        ASSERT_TRUE(save());
        EXPECT_EQ(recordCount("763", "tenant_no = 0"), c.records);
        EXPECT_EQ(recordCount("763", "tenant_no = 1"), 1) << "the other tenant's records stay";
        closeSheet();
    }
}

TEST_F(Mmc740Sheets, RoutingCodesAreSortedAsTexts)
{
    useFile();
    ASSERT_TRUE(open(763));
    // Row n shows entry n - 1, so the last two rows are the fixed entries 198 and 199.
    EXPECT_EQ(cell(199, 0), "199 (DEFAULT)");
    EXPECT_EQ(cell(200, 0), "200 (ALL OTHERS)");
    EXPECT_EQ(rowTexts(5, 3, 4), QStringList({"NONE", "ALL"}));
    ASSERT_TRUE(type(3, 1, "45"));
    ASSERT_TRUE(type(7, 1, "120"));
    // The refusal also matters for the checks below: a stored 12 would sort ahead of 120 and take
    // entry 0.
    EXPECT_FALSE(type(9, 1, "12")) << "12 is a prefix of 120";
    ASSERT_TRUE(save());
    // Codes compare character by character, so 120 comes before 45 although it is the larger
    // number. Rows 7 and 3 close up to entries 0 and 1.
    EXPECT_EQ(stored("763", 3, "tenant_no = 0 AND entry_no = 0"), QVariant("120"));
    EXPECT_EQ(stored("763", 3, "tenant_no = 0 AND entry_no = 1"), QVariant("45"));
    EXPECT_EQ(stored("763", 5, "tenant_no = 0 AND entry_no = 1"), QVariant(-1));
    // The open sheet shows the sorted order straight after the save, without a reload.
    EXPECT_EQ(rowTexts(1, 0, 1), QStringList({"1", "120"}));
}

} // namespace
} // namespace q40::test
