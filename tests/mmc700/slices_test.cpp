// What each sheet shows and writes of its slice: the feature pages and classes of 701, the
// speed-dial length of 705, the week and route tables, and the per-tenant tables.
#include "core/globals.h"
#include "mmc700_fixture.h"
#include "sheet/sheet_window.h"

namespace q40::test {
namespace {

// The two placeholders are filled in order, tenant first: {0, 5} means entry 5 of tenant 0, which
// is the sixth data row.
const QString kTenantEntry = QStringLiteral("tenant_no = ? AND entry_no = ?");

// On this sheet the tenant box chooses the class of service, with one more entry at its end for
// all classes.
TEST_F(Mmc700Sheets, FeaturePagesForOneClassOrAll)
{
    // Class 2 denies feature 2: both keys are 2 and field 3 holds 0, which the sheet shows as
    // DENY.
    putRecord("701", {{0, 0}, {1, 2}, {2, 2}, {3, 0}});
    ASSERT_NE(open(701), nullptr);
    selectTenant(2);
    EXPECT_EQ(rowWith(0, "1"), -1) << "feature 1 is hidden in country 1 without the hotel option";
    ASSERT_GE(rowWith(0, "2"), 1);
    EXPECT_EQ(cell(rowWith(0, "2"), 2), "DENY");
    EXPECT_EQ(cell(rowWith(0, "0"), 2), "DENY") << "no record shows code 0";
    put(rowWith(0, "0"), 2, "ALLOW");
    ASSERT_TRUE(save());
    EXPECT_EQ(stored("701", 3, "cos_no = 2 AND feat_no = 0"), QVariant(1));
    // The whole table is counted, so the record put in above must be replaced and not joined by a
    // second one for feature 2.
    EXPECT_EQ(recordCount("701"), grid().rows() - grid().fixedRows());

    // All classes: every row shows text 1 (page 5: text 10) and a save writes all 30 classes.
    const int all = sheet()->cboTenant().listCount() - 1;
    selectTenant(all);
    EXPECT_EQ(sheet()->cboTenant().list(all), "All");
    // Class 2 has just stored DENY for this feature, so ALLOW shows that the entry for all classes
    // does not display the values of the class chosen before.
    EXPECT_EQ(cell(rowWith(0, "2"), 2), "ALLOW");
    const int features = grid().rows() - grid().fixedRows();
    // Nothing was typed; the flag alone marks the sheet as changed for the save.
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    // Class 2 already had its records, so this total also shows that they were rewritten without
    // duplicates.
    EXPECT_EQ(recordCount("701"), 30 * features);
    // Classes count from 0, so 29 is the last of the 30.
    EXPECT_EQ(stored("701", 3, "cos_no = 29 AND feat_no = 2"), QVariant(1));
    // Index 4 is page 5, which has the single feature 248.
    selectGroup(4);
    ASSERT_EQ(grid().rows(), grid().fixedRows() + 1);
    EXPECT_EQ(cell(1, 0), "248");
    EXPECT_EQ(cell(1, 2), "LEVEL 0");
    selectTenant(0);
    put(1, 2, "LEVEL 2");
    ASSERT_TRUE(save());
    EXPECT_EQ(stored("701", 3, "cos_no = 0 AND feat_no = 248"), QVariant(2));
    EXPECT_EQ(stored("701", 3, "cos_no = 0 AND feat_no = 2"), QVariant(1)) << "other pages untouched";
}

TEST_F(Mmc700Sheets, SpeedDialLengthFollowsTheAllotment)
{
    struct Case {
        const char* name;
        QVariant blocks;          // field 1 of record 9999 of 606; invalid: no record
        int limit;                // gOptLimit25
        int rows;                 // data rows
        QString first, last;      // column 0 of the first and the last data row
        bool message, saveOn;
    };
    // Each unit of the allotment gives ten rows, up to 200, and the numbering starts at the limit:
    // 4 with limit 500 gives 500 to 539, with limit 50 it gives 50 to 89. An allotment of 0 leaves
    // Save on, unlike a negative or absent one.
    const Case cases[] = {
        {"allotment 4", 4, 500, 40, "500", "539", false, true},
        {"allotment 4 under the option", 4, 50, 40, "50", "89", false, true},
        {"allotment 255: the full 200", 255, 500, 200, "500", "699", false, true},
        {"allotment 0: no rows, no message", 0, 500, 0, "", "", false, true},
        {"a negative allotment: no rows, Save off", -1, 500, 0, "", "", false, false},
        {"no allotment record: a message, Save off", QVariant(), 500, 0, "", "", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM 606"));
        // An invalid value stands for an absent record, which the sheet treats differently from a
        // stored 0.
        if (c.blocks.isValid())
            putRecord("606", {{0, 9999}, {1, c.blocks}});
        // The limit is a global that outlives the sheet, so it is set for each case before the
        // sheet opens.
        gOptLimit25 = c.limit;
        const int before = int(messages().size());
        ASSERT_NE(open(705), nullptr);
        EXPECT_EQ(grid().rows() - grid().fixedRows(), c.rows);
        // Without data rows there is no first or last number to read.
        if (c.rows > 0) {
            EXPECT_EQ(cell(1, 0), c.first);
            EXPECT_EQ(cell(grid().rows() - 1, 0), c.last);
        }
        EXPECT_EQ(int(messages().size()) > before, c.message);
        EXPECT_EQ(sheet()->tbrChild().buttonEnabled(SheetButton::Save), c.saveOn);
        closeSheet();
    }
    gOptLimit25 = 500;
    execute(QStringLiteral("DELETE FROM 606"));
    putRecord("606", {{0, 9999}, {1, 4}});
    addStation(16, 1, "201");
    ASSERT_NE(open(705), nullptr);
    // Row 3 is speed-dial number 502, because row 1 is 500.
    ASSERT_TRUE(type(3, 2, "201"));
    ASSERT_TRUE(type(3, 1, "Desk"));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("705"), 40);
    EXPECT_EQ(recordCount("705", "spd_count = 40"), 40) << "every record holds the last row";
    // The station is stored as its port, 16 for station 201; a row without a station stores -1.
    EXPECT_EQ(stored("705", 2, "spd_no = 502"), QVariant(16));
    EXPECT_EQ(stored("705", 2, "spd_no = 503"), QVariant(-1));
    // Reopening makes the sheet read the saved file, not cells left over from the typing.
    reopenFile();
    ASSERT_NE(open(705), nullptr);
    EXPECT_EQ(cell(3, 2), "201");
    EXPECT_EQ(cell(3, 1), "Desk");
}

TEST_F(Mmc700Sheets, WeekAndRouteTablesWriteTheirSliceByKey)
{
    ASSERT_NE(open(711), nullptr);
    sheet()->setSheetChanged(true);
    ASSERT_TRUE(save());
    // Seven days of four slots make 28 records, written even though no cell was filled; an empty
    // setting is stored as 255.
    EXPECT_EQ(recordCount("711", "tenant_no = 0"), 28);
    EXPECT_EQ(recordCount("711", "setting1 = 255 AND setting2 = 255 AND setting3 = 255"), 28);
    put(2, 1, "7");
    put(2, 2, "5");
    put(2, 3, "1");
    ASSERT_TRUE(save());
    // Row 2 is the first slot of the week. Its third setting is shown from 1 and stored from 0, so
    // the typed 1 becomes 0.
    EXPECT_EQ(stored("711", 5, "week_no = 0 AND time_no = 0"), QVariant(0)) << "the third setting from 0";
    closeSheet();

    // A record of route 3, which the save of another route must leave alone.
    putRecord("712", {{0, 0}, {1, 3}, {2, 0}, {3, 0}, {4, -1}, {5, 4}});
    ASSERT_NE(open(712), nullptr);
    selectGroup(6);
    // Routes are shown from 1 and stored from 0: index 6 reads 7 and is saved as route_no 6.
    EXPECT_EQ(sheet()->cboGroup().text(), "7");
    EXPECT_EQ(cell(3, 2), "");
    put(3, 2, "3");
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount("712", "route_no = 6"), 32);
    // The typed 3 is stored as 2, and the empty field checked next as -1.
    EXPECT_EQ(stored("712", 5, "route_no = 6 AND zone_no = 0 AND lcr_class = 0"), QVariant(2));
    EXPECT_EQ(stored("712", 4, "route_no = 6 AND zone_no = 1 AND lcr_class = 0"), QVariant(-1));
    EXPECT_EQ(recordCount("712", "route_no = 3"), 1) << "another route untouched";
    selectGroup(3);
    // The stored 4 is shown as 5, so route 3 still has its own value after the save of route 6.
    EXPECT_EQ(cell(3, 2), "5");
}

// After the name and sheet number each case lists the records put in first, the cells shown at the
// start, the edits, the stored values and the cells expected afterwards. In 715 the KEEP of tenant
// 1 must survive a save of tenant 0. For 717 the condition 1 = 1 matches any record, since its
// rows lie in the fields of one record: row 1 in field 0, row 3 in field 2.
const SheetCase kTableCases[] = {
    {"713: a tenant without records shows empty rows and saves 255 and empty texts", 713, {}, {{At(1), 0, "1"}, {At(1), 1, ""}}, {{At(2), 1, "12", true}, {At(2), 2, "12P3", true}}, {{"713", 2, kTenantEntry, {0, 0}, 255}, {"713", 3, kTenantEntry, {0, 0}, ""}, {"713", 2, kTenantEntry, {0, 1}, 12}, {"713", 3, kTenantEntry, {0, 1}, "12P3"}}, {{At(2), 1, "12"}, {At(2), 2, "12P3"}, {At(1), 1, ""}}},
    {"715: defaults where nothing is stored; an emptied message stays empty", 715, {{"715", {{0, 1}, {1, 0}, {2, "KEEP"}}}}, {{At(1), 1, "WAKE-UP CALL"}, {At(2), 1, "MESSAGE AT DESK"}}, {{At(2), 1, ""}, {At(3), 1, "CALL ME", true}}, {{"715", 2, "tenant_no = 0 AND msg_no = 0", {}, "WAKE-UP CALL"}, {"715", 2, "tenant_no = 0 AND msg_no = 1", {}, ""}, {"715", 2, "tenant_no = 0 AND msg_no = 2", {}, "CALL ME"}, {"715", 2, "tenant_no = 1 AND msg_no = 0", {}, "KEEP"}}, {{At(2), 1, ""}, {At(3), 1, "CALL ME"}}},
    {"717: row 3 is hidden outside country 0, yet saved", 717, {}, {{At(1), 1, ""}}, {{At(1), 1, "Hotel"}, {At(3), 1, "Hidden"}}, {{"717", 0, "1 = 1", {}, "Hotel"}, {"717", 2, "1 = 1", {}, "Hidden"}, {"717", 5, "1 = 1", {}, ""}}, {{At(1), 1, "Hotel"}, {At(3), 1, "Hidden"}}},
    {"718: every row is stored; an empty row has no port and no text", 718, {}, {{At(1), 0, "1"}}, {{At(1), 1, "Lobby", true}}, {{"718", 2, kTenantEntry, {0, 0}, "Lobby"}, {"718", 1, kTenantEntry, {0, 0}, -1}, {"718", 2, kTenantEntry, {0, 5}, QVariant()}}, {{At(1), 1, "Lobby"}, {At(2), 1, ""}}},
    {"719: the texts numbered in row order; field 1 is carried over", 719, {{"719", {{0, 1}, {1, 7}, {2, "Old"}}}}, {{At(1), 0, "1"}, {At(2), 1, "Old"}}, {{At(2), 1, "New", true}}, {{"719", 2, "text_no = 1", {}, "New"}, {"719", 1, "text_no = 1", {}, 7}, {"719", 1, "text_no = 0", {}, 0}}, {{At(2), 1, "New"}}},
};

TEST_F(Mmc700Sheets, TablesRoundTrip)
{
    for (const SheetCase& c : kTableCases) {
        SCOPED_TRACE(c.name);
        runCase(c);
    }
    // These counts rely on the records the loop left behind. Both sheets store 20 rows although
    // one was edited, and in 719 the record put in first is among the 20.
    EXPECT_EQ(recordCount("718", "tenant_no = 0"), 20);
    EXPECT_EQ(recordCount("719"), 20);
}

} // namespace
} // namespace q40::test
