// MMC 823, 824, 825 and 829: class items, the number list, the station settings and the
// gateway port entries.
#include "core/globals.h"
#include "core/request_list.h"
#include "mmc820_fixture.h"
#include <algorithm>
#include <map>

namespace q40::test {
namespace {

// ---- MMC 823
class ClassItems : public Mmc820 {
protected:
    // Finds the row by the setting number in column 0, as not every setting has a row: setting 52,
    // for one, has none.
    int rowOfId(int id) const { return rowWith(0, QString::number(id)); }
    // Field 0 is the class number, so setting n is field n + 1. Classes count from 0 here: the
    // selector's "5" is class 4.
    static QVariant setting(int cls, int id) { return stored(QStringLiteral("823"), id + 1, QStringLiteral("cos_no = ?"), {cls}); }
};

TEST_F(ClassItems, ShowTheClassOfTheSelectorsEntry)
{
    useFile();
    // By the offset of one, these fields are settings 12, 48 and 50 of class 4. Setting 0 is left
    // out, to see what a value that was not given shows.
    putRecord(QStringLiteral("823"), {{0, 4}, {13, 2}, {49, 30}, {51, 255}});
    ASSERT_NE(open(823), nullptr);
    selectGroup(4);   // the entry "5"
    EXPECT_EQ(cell(rowOfId(12), 3), QStringLiteral("")) << "code 2 has no text in this list";
    EXPECT_EQ(cell(rowOfId(48), 3), QStringLiteral("30"));
    EXPECT_EQ(cell(rowOfId(50), 3), QStringLiteral("1")) << "not set: the item's default";
    EXPECT_EQ(cell(rowOfId(0), 3), QStringLiteral("Enable")) << "not set: text 11";
    // The last selector entry stands for all classes and reads no record, so setting 48 shows 0 in
    // place of the 30 of class 4.
    selectGroup(sheet()->cboGroup().listCount() - 1);
    EXPECT_EQ(cell(rowOfId(48), 3), QStringLiteral("0")) << "the all-classes entry shows the defaults";
}

TEST_F(ClassItems, SaveOneClassOrAllThirty)
{
    useFile();
    // Class 2 gets a value that differs from the default, so a save that reached the wrong class
    // would change it.
    putRecord(QStringLiteral("823"), {{0, 2}, {1, 0}});
    ASSERT_NE(open(823), nullptr);
    selectGroup(6);
    ASSERT_TRUE(choose(rowOfId(0), 3, QStringLiteral("Disable")));
    ASSERT_TRUE(choose(rowOfId(49), 3, QStringLiteral("3")));
    ASSERT_TRUE(save());
    EXPECT_EQ(setting(6, 0), 0);
    EXPECT_EQ(setting(6, 49), 3);
    // The save writes what the rows show. Setting 52 has no row and stays at 255, while setting 1
    // has one and is stored as 1 without being edited.
    EXPECT_EQ(setting(6, 52), 255) << "an item without a row stays not set";
    EXPECT_EQ(setting(6, 1), 1) << "Enable";
    EXPECT_EQ(setting(2, 0), 0) << "another class is left alone";
    EXPECT_EQ(recordCount(QStringLiteral("823")), 2);

    // Saving under the last entry writes classes 0 to 29, creating the records that are not there
    // yet: the count goes from 2 to 30.
    selectGroup(sheet()->cboGroup().listCount() - 1);
    ASSERT_TRUE(choose(rowOfId(0), 3, QStringLiteral("Disable")));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("823")), 30);
    EXPECT_EQ(setting(29, 0), 0);
    EXPECT_EQ(setting(0, 1), 1);
}

TEST_F(ClassItems, TheClassComesFromTheEntryNotItsPosition)
{
    useFile();
    ASSERT_NE(open(823), nullptr);
    // A selector listing some classes only (a partial setting): the third entry is class 9.
    ComboModel& selector = sheet()->cboGroup();
    selector.clear();
    for (const char* entry : {"2", "5", "9", "All"})
        selector.addItem(QString::fromLatin1(entry));
    // Position 2 holds the text "9", which is class 8 in the table. Taking the position for the
    // class would write class 2, and the last check rules that out.
    selectGroup(2);
    ASSERT_TRUE(choose(rowOfId(3), 3, QStringLiteral("Disable")));
    ASSERT_TRUE(save());
    EXPECT_EQ(setting(8, 3), 0);
    EXPECT_EQ(recordCount(QStringLiteral("823"), QStringLiteral("cos_no = 2")), 0);
}

// Setting 50 (Bandwidth Class) is a choice of base 0 in files before V2.46 and a number from
// V2.46 on. Classes 1 to 4 hold the codes 0, 3, 2 and "not set"; each class is shown, its cell's
// list read, and saved without an edit.
struct BandwidthClassCase {
    int version;
    // The texts of the cell's list in order; the position of a text is its code.
    QStringList offered;
    QStringList shown;        // classes 1 to 4
    std::vector<int> kept;    // by the unchanged saves
};
void PrintTo(const BandwidthClassCase& c, std::ostream* os) { *os << "V" << c.version; }

class BandwidthClass : public ClassItems, public ::testing::WithParamInterface<BandwidthClassCase> {};

TEST_P(BandwidthClass, ShowsItsCodeOffersItsListAndKeepsEveryClassOnAnUnchangedSave)
{
    const BandwidthClassCase c = GetParam();
    constexpr int kSetting = 50;
    // Index 0 is class 1, and so on. 255 is the "not set" value of class 4.
    const std::vector<QVariant> held = {0, 3, 2, 255};
    useFile({.version = c.version});
    for (int cls = 0; cls < int(held.size()); ++cls)
        putRecord(QStringLiteral("823"), {{0, cls}, {kSetting + 1, held[size_t(cls)]}});
    ASSERT_NE(open(823), nullptr);
    const int row = rowOfId(kSetting);
    ASSERT_GT(row, 0);
    for (int cls = 0; cls < int(held.size()); ++cls) {
        selectGroup(cls);
        EXPECT_EQ(cell(row, 3), c.shown[cls]) << "class " << cls + 1;
        EXPECT_EQ(listOf(row, 3), c.offered) << "class " << cls + 1;
        // Saves without an edit, so a text that is shown but turned back into the wrong code would
        // be caught for that class.
        ASSERT_TRUE(save()) << messages().join(QLatin1Char(10)).toStdString();
        EXPECT_EQ(setting(cls, kSetting), c.kept[size_t(cls)]) << "class " << cls + 1;
    }
    // Class 1 holds code 0, so storing 3 proves that the choice was taken and not just the old
    // value kept.
    selectGroup(0);
    ASSERT_TRUE(choose(row, 3, c.offered.last()));
    ASSERT_TRUE(save());
    EXPECT_EQ(setting(0, kSetting), 3) << "the last entry is code 3";
}

// Both lists run from code 0 to 3, so the stored 0, 3, 2 show as "Low", "Maximum", "High" or as
// "0", "3", "2".
const QStringList kBandwidthTexts = {"Low", "Standard", "High", "Maximum"};
const QStringList kBandwidthNumbers = {"0", "1", "2", "3"};

// A class without the setting shows the item's default (code 1) and a save stores it, as for
// every setting from 48.
INSTANTIATE_TEST_SUITE_P(
    AroundV246, BandwidthClass,
    ::testing::Values(BandwidthClassCase{245, kBandwidthTexts, {"Low", "Maximum", "High", "Standard"}, {0, 3, 2, 1}},
                      BandwidthClassCase{246, kBandwidthNumbers, {"0", "3", "2", "1"}, {0, 3, 2, 1}},
                      BandwidthClassCase{247, kBandwidthNumbers, {"0", "3", "2", "1"}, {0, 3, 2, 1}}),
    [](const ::testing::TestParamInfo<BandwidthClassCase>& info) { return "V" + std::to_string(info.param.version); });

// Every entry that a list of the sheet offers, at versions below, at and above V2.46, is saved
// and shown again: no list offers a text its save cannot store.
class ClassItemLists : public ClassItems, public ::testing::WithParamInterface<int> {};

// Reads the list of each row once, then saves in rounds. Round n picks entry n in every row at the
// same time, which takes as many saves as the longest list has entries rather than one per entry.
TEST_P(ClassItemLists, EveryOfferedEntryComesBackAfterASave)
{
    useFile({.version = GetParam()});
    ASSERT_NE(open(823), nullptr);
    selectGroup(2);
    std::map<int, QStringList> lists;
    int longest = 0;
    for (int row = grid().fixedRows(); row < grid().rows(); ++row) {
        lists[row] = listOf(row, 3);
        // Besides being wrong for a choice, an empty list would make the remainder below divide by
        // zero.
        ASSERT_FALSE(lists[row].isEmpty()) << "row " << row;
        longest = std::max(longest, int(lists[row].size()));
    }
    for (int round = 0; round < longest; ++round) {
        // Short lists start over: with two entries, round 3 picks index 1 again.
        for (const auto& [row, list] : lists)
            ASSERT_TRUE(choose(row, 3, list[round % list.size()])) << "row " << row;
        ASSERT_TRUE(save());
        // The reload makes the sheet read the saved records again; otherwise the comparison could
        // pass on texts left in the cells. The class has to be selected again after it.
        ASSERT_NE(reload(), nullptr);
        selectGroup(2);
        for (const auto& [row, list] : lists)
            EXPECT_EQ(cell(row, 3), list[round % list.size()]) << "setting " << cell(row, 0).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(AroundV246, ClassItemLists, ::testing::Values(245, 246, 411),
                         [](const ::testing::TestParamInfo<int>& info) { return "V" + std::to_string(info.param); });

// ---- MMC 824
struct NumberListPort {
    int version;
    int port;   // of row 3
};
class NumberListPorts : public Mmc820, public ::testing::WithParamInterface<NumberListPort> {};

TEST_P(NumberListPorts, RowThreeIsTheThirdPortOfTheBlock)
{
    const NumberListPort c = GetParam();
    useFile({.version = c.version});
    addStation(c.port, 1, QStringLiteral("7003"));
    ASSERT_NE(open(824), nullptr);
    EXPECT_EQ(rowTexts(3, 0, 1), (QStringList{"3", "7003"})) << messages().join(QLatin1Char(10)).toStdString();
}

// Row 3 is the start of the block plus 2, so the block begins at port 694 with version 411 and at
// port 984 with version 409.
INSTANTIATE_TEST_SUITE_P(Versions, NumberListPorts,
                         ::testing::Values(NumberListPort{411, 696}, NumberListPort{409, 986}));

TEST_F(Mmc820, NumberListEntriesWithoutANameShowTheListsTexts)
{
    useFile();
    // A name of spaces counts as no name: the two stored 5s show as empty cells, and code 1 shows
    // as "None" and "Not Assigned".
    putRecord(QStringLiteral("824"), {{0, 0}, {1, QStringLiteral("  ")}, {2, 1}, {3, 5}, {4, 5}, {5, 1}});
    // With a name, the stored values do show: 12 stays "12", while 255 becomes "Off" as a choice
    // and "0" as a number.
    putRecord(QStringLiteral("824"), {{0, 1}, {1, QStringLiteral("A")}, {2, 255}, {3, 255}, {4, 12}, {5, 0}});
    ASSERT_NE(open(824), nullptr);
    EXPECT_EQ(rowTexts(1, 2, 6), (QStringList{"", "None", "", "", "Not Assigned"}));
    EXPECT_EQ(rowTexts(2, 2, 6), (QStringList{"A", "Off", "0", "12", "Off"}));
    put(3, 2, QStringLiteral("Lobby"));
    put(3, 3, QString());
    put(3, 4, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("824"), 2, QStringLiteral("entry_no = 2")), 255) << "an empty choice";
    EXPECT_EQ(stored(QStringLiteral("824"), 3, QStringLiteral("entry_no = 2")), 0) << "an empty number";
    // Every row below the heading gets a record, also those without a name.
    EXPECT_EQ(recordCount(QStringLiteral("824")), grid().rows() - 1);
}

// ---- MMC 825
TEST_F(Mmc820, StationSettingsStoreStationsAsPortsOfTheTenant)
{
    useFile();
    // Both stations have one number per tenant, so a port can be told from the number that stands
    // for it.
    addStation(20, 1, QStringLiteral("201"), QStringLiteral("3201"));
    addStation(21, 1, QStringLiteral("202"), QStringLiteral("3202"));
    execute(QStringLiteral("UPDATE 825 SET row3_port = 20, row5_code = 255, row24_code = 2"));
    ASSERT_NE(open(825), nullptr);
    EXPECT_EQ(cell(3, 2), QStringLiteral("201"));
    EXPECT_EQ(cell(5, 2), QStringLiteral("Off")) << "not set";
    EXPECT_EQ(cell(24, 2), QStringLiteral("120 s"));
    EXPECT_EQ(cell(6, 0), QStringLiteral("Forward Station"));
    EXPECT_EQ(cell(6, 1), QStringLiteral("1"));
    // The record keeps port 20; only the number shown changes, from 201 to 3201. Typed numbers are
    // looked up in the selected tenant as well, so 3202 becomes port 21.
    selectTenant(1);
    EXPECT_EQ(cell(3, 2), QStringLiteral("3201"));
    ASSERT_TRUE(type(6, 2, QStringLiteral("3202")));
    put(8, 2, QStringLiteral("9999"));
    put(9, 2, QStringLiteral("Night"));
    put(1, 2, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("825"), 6), 21) << "the port of the tenant-2 number";
    EXPECT_EQ(stored(QStringLiteral("825"), 8), -1) << "a number no port has";
    // Field numbers do not keep one distance from the rows: rows 1 and 3 are fields 0 and 2, but
    // rows 6, 8 and 9 are fields 6, 8 and 9.
    EXPECT_EQ(stored(QStringLiteral("825"), 9), QStringLiteral("Night"));
    EXPECT_EQ(stored(QStringLiteral("825"), 0), 1) << "row 1 emptied stores 1";
    // Row 3 was saved while showing 3201 and must come back to the same port 20.
    EXPECT_EQ(stored(QStringLiteral("825"), 2), 20);
    EXPECT_EQ(recordCount(QStringLiteral("825")), 1);
}

// ---- MMC 829
class PortEntries : public Mmc820 {
protected:
    // The address in row 4 takes four fields, 4 to 7, so from row 5 on the field is the row plus
    // 3: row 5 is field 8, row 18 is field 21.
    static QVariant entryField(int port, int field) { return stored(QStringLiteral("829"), field, QStringLiteral("prt_port = ?"), {port}); }
};

TEST_F(PortEntries, TheSelectorsEntryChoosesTheRecord)
{
    useFile();
    execute(QStringLiteral("UPDATE 829 SET row5_value = -1, row6_value = 255, row4_addr3 = NULL WHERE prt_port = 25"));
    ASSERT_NE(open(829), nullptr);
    EXPECT_EQ(sheet()->cboGroup().listCount(), 12);
    // The entries start at port 19, so index 6 is port 25, the record changed above.
    selectGroup(6);   // text 125
    EXPECT_EQ(sheet()->cboGroup().text(), QStringLiteral("Gateway Table 7"));
    // The port number is kept as a signed 16-bit value: 65535 - 65536 = -1. The save has to turn
    // the typed 65535 back into -1.
    EXPECT_EQ(cell(5, 1), QStringLiteral("65535")) << "a stored -1";
    EXPECT_EQ(cell(6, 1), QStringLiteral("255"));
    EXPECT_EQ(cell(4, 1), QString()) << "a Null octet";
    EXPECT_EQ(cell(8, 1), QStringLiteral("20")) << "not set: the row's default";
    EXPECT_EQ(cell(1, 1), QStringLiteral("G.729"));
    ASSERT_TRUE(choose(15, 1, QStringLiteral("Router's NAT")));
    put(5, 1, QStringLiteral("65535"));
    // Emptied rows differ in what they store: row 18 gets its value 60, while row 8 goes back to
    // 255, the code for not set.
    put(18, 1, QString());
    put(8, 1, QString());
    put(4, 1, QStringLiteral("10.0.0.25"));
    ASSERT_TRUE(save());
    EXPECT_EQ(entryField(25, 18), 1) << "a text with an apostrophe";
    EXPECT_EQ(entryField(25, 8), -1);
    EXPECT_EQ(entryField(25, 21), 60) << "row 18 empty stores 60";
    EXPECT_EQ(entryField(25, 11), 255);
    EXPECT_EQ(entryField(25, 7), 25);
    EXPECT_EQ(entryField(19, 7), QVariant()) << "another entry is left alone";
    EXPECT_EQ(recordCount(QStringLiteral("829")), 12);
}

TEST_F(PortEntries, AnEntryWithoutARecordShowsTheDefaults)
{
    useFile();
    execute(QStringLiteral("DELETE FROM 829"));
    ASSERT_NE(open(829), nullptr);
    EXPECT_EQ(cell(5, 1), QStringLiteral("5060"));
    EXPECT_EQ(cell(10, 1), QStringLiteral("RFC 2833"));
    ASSERT_TRUE(save());
    EXPECT_EQ(entryField(19, 8), 5060);
    EXPECT_EQ(entryField(19, 1), 2);
    // Only the selected entry is saved, so one record appears and the other eleven entries stay
    // without one.
    EXPECT_EQ(recordCount(QStringLiteral("829")), 1);
}

// Rows 8 and 9 of a new entry are left open (255) and show the system's defaults: an unchanged
// save keeps them open, a value stored keeps its value, and a value typed is stored.
TEST_F(PortEntries, RowsLeftOpenStayOpenUntilTheyAreTyped)
{
    useFile();
    // Ports 19 and 20 look alike on the sheet but not in the table: row 8 of port 20 really holds
    // 20. The save must tell a stored value from a default that is merely shown.
    execute(QStringLiteral("UPDATE 829 SET row8_number = 20, row9_number = 255 WHERE prt_port = 20"));
    ASSERT_NE(open(829), nullptr);
    EXPECT_EQ(rowTexts(8, 1, 1) + rowTexts(9, 1, 1), (QStringList{"20", "60"})) << "the defaults shown";
    ASSERT_TRUE(save());
    EXPECT_EQ(entryField(19, 11), 255) << "row 8 unchanged";
    EXPECT_EQ(entryField(19, 12), 255) << "row 9 unchanged";
    selectGroup(1);
    EXPECT_EQ(rowTexts(8, 1, 1) + rowTexts(9, 1, 1), (QStringList{"20", "60"}));
    // Typing marks row 9 as given, so 30 replaces the 255. Row 8 is not touched and keeps its
    // stored 20.
    ASSERT_TRUE(type(9, 1, QStringLiteral("30")));
    ASSERT_TRUE(save());
    EXPECT_EQ(entryField(20, 11), 20) << "a stored 20 that shows as the default stays 20";
    EXPECT_EQ(entryField(20, 12), 30);
}

TEST_F(PortEntries, ASaveWithoutAChosenEntryIsRefused)
{
    useFile();
    ASSERT_NE(open(829), nullptr);
    ComboModel& selector = sheet()->cboGroup();
    // Gives the selected entry a text and a data value that match no gateway table. The save must
    // then stop with a message instead of falling back to the first entry, port 19.
    selector.setList(0, QStringLiteral("Gateway Table 99"));
    selector.setItemData(0, 0);
    put(2, 1, QStringLiteral("Enable"));
    EXPECT_FALSE(save());
    EXPECT_TRUE(messages().last().contains(QStringLiteral("gateway table"))) << messages().last().toStdString();
    EXPECT_EQ(entryField(19, 2), 0) << "entry 19 is not written in its place";
}

} // namespace
} // namespace q40::test
