// The per-port sheets: what a port shows without a record or with "not set", what a save
// stores, and the device codes MMC 748 keeps in step.
#include "mmc740_fixture.h"

namespace q40::test {
namespace {

// After the name and MMC come the records put first, the cells expected on opening, the edits, the
// values a save must leave and the cells expected at the end. In the 743 case field 1 holds port
// 17, so column 2 reads 202; typing 201 in column 3 stores 16, that station's port. In the 749
// case no edit touches port 17, yet its missing record is saved as 0.
const SheetCase kPortCases[] = {
    {"741: no record shows text 1 and saves code 1 for the tenant only", 741, {{"741", {{0, 16}, {1, 1}, {2, 0}}}}, {{Id("16"), 2, "ALLOW"}}, {}, {{"741", 2, "port_no = 16 AND tenant_no = 0", {}, 1}, {"741", 2, "port_no = 16 AND tenant_no = 1", {}, 0}}, {{Id("16"), 2, "ALLOW"}}},
    {"741: a choice is stored as its code", 741, {}, {}, {{Id("16"), 2, "DENY"}}, {{"741", 2, "port_no = 16 AND tenant_no = 0", {}, 0}}, {{Id("16"), 2, "DENY"}}},
    {"743: stations by their ports, the option shared; blank stations store -1", 743, {{"743", {{0, 16}, {1, 17}, {2, -1}, {3, 2}}}}, {{Id("16"), 2, "202"}, {Id("16"), 3, ""}, {Id("16"), 4, "NO ANSWER"}, {Id("17"), 4, "NONE"}}, {{Id("16"), 2, ""}, {Id("16"), 3, "201"}}, {{"743", 1, "port_no = 16", {}, -1}, {"743", 2, "port_no = 16", {}, 16}, {"743", 3, "port_no = 16", {}, 2}}, {{Id("16"), 3, "201"}, {Id("16"), 4, "NO ANSWER"}}},
    {"749: 255 shows text 2, no record text 0; an emptied cell stores 0", 749, {{"749", {{0, 16}, {1, 255}}}}, {{Id("16"), 2, "NO ROUTE"}, {Id("17"), 2, "ROUTE 1"}}, {{Id("16"), 2, ""}}, {{"749", 1, "port_no = 16", {}, 0}, {"749", 1, "port_no = 17", {}, 0}}, {{Id("16"), 2, "ROUTE 1"}}},
};

TEST_F(Mmc740Sheets, PerPortSheetsShowAndStoreTheirOptions)
{
    // One file serves the whole table, and the stations come before the loop because the 743 case
    // turns 201 and 202 into ports 16 and 17 and back.
    useFile();
    addStation(16, 1, "201", "301");
    addStation(17, 1, "202", "302");
    for (const SheetCase& c : kPortCases) {
        SCOPED_TRACE(c.name);
        runCase(c);
    }
}

TEST_F(Mmc740Sheets, StationsOf743AreShownInEachTenantsNumbers)
{
    useFile();
    addStation(16, 1, "201", "301");
    addStation(17, 1, "202", "302");
    // The record holds ports, not numbers: 17 and 16 read 202 and 201 for the first tenant, 302
    // and 301 for tenant 1. Code 1 reads BUSY for both.
    putRecord("743", {{0, 16}, {1, 17}, {2, 16}, {3, 1}});
    ASSERT_TRUE(open(743));
    EXPECT_EQ(rowTexts(rowOfPort(16), 2, 4), QStringList({"202", "201", "BUSY"}));
    selectTenant(1);
    EXPECT_EQ(rowTexts(rowOfPort(16), 2, 4), QStringList({"302", "301", "BUSY"}));
}

struct CardPortCase {
    const char* name;
    int version;
    std::vector<CellEdit> edits;
    QString shownBefore;        // port 120 with 30 stored
    QVariant stored120;
    QVariant stored121;
    QVariant device120;         // in 8061 and 724
    QVariant device121In724;    // 121 has no card-port record: 724 only
    QString shownAfter;
};

// From 2.60 the sheet adds 5000 to the stored value, so 30 reads 5030 and a typed 5254 is stored
// as 254; 255 marks a blank number. At 2.59 nothing is added and 12 stays 12.
const CardPortCase kCardPortCases[] = {
    {"from 2.60: 5030 is stored as 30; a blank number stores 255 and device 41", 411, {}, "5030", 30, 255, 15, 41, "5030"},
    {"from 2.60: a cleared number stores 255 and device 41, a new one device 15", 411, {{Id("120"), 2, ""}, {Id("121"), 2, "5254", true}}, "5030", 255, 254, 41, 15, ""},
    {"2.59: numbers are stored as they stand", 259, {{Id("121"), 2, "12", true}}, "30", 30, 12, 15, 15, "30"},
};

TEST_F(Mmc740Sheets, CardPortNumbersKeepTheDeviceCodesInStep)
{
    for (const CardPortCase& c : kCardPortCases) {
        SCOPED_TRACE(c.name);
        useFile({.version = c.version});
        // Without this a record left in the file could give port 121 a number, and the check that
        // it opens blank would fail.
        execute("DELETE FROM 748");
        addCardPorts();
        putRecord("748", {{0, 120}, {1, 30}});
        ASSERT_TRUE(open(748));
        EXPECT_EQ(cell(rowOfPort(120), 2), c.shownBefore);
        EXPECT_EQ(cell(rowOfPort(121), 2), QString());
        applyEdits(c.edits);
        ASSERT_TRUE(save());
        EXPECT_EQ(stored("748", 1, "port_no = 120"), c.stored120);
        EXPECT_EQ(stored("748", 1, "port_no = 121"), c.stored121);
        EXPECT_EQ(stored("8061", 1, "port_no = 120"), c.device120);
        EXPECT_EQ(stored("724", 1, "port_no = 120"), c.device120);
        EXPECT_EQ(stored("724", 1, "port_no = 121"), c.device121In724);
        // The save may update a card-port record but must not create one for a port that had none.
        EXPECT_EQ(recordCount("8061", "port_no = 121"), 0);
        reopenFile();
        ASSERT_TRUE(open(748));
        EXPECT_EQ(cell(rowOfPort(120), 2), c.shownAfter);
        closeSheet();
    }
}

} // namespace
} // namespace q40::test
