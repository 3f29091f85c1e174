/*
 * Drives the hardware and system parameter sheets the way a user does and checks what ends up in
 * the file. A test makes a file with useFile, may seed its tables by putRecord or execute, opens a
 * sheet by its MMC number, edits cells through the helpers of Mmc800, saves, and then reads the
 * tables with stored, apart from what the sheet shows. Seeding comes before open, because the
 * sheet takes its cells from the tables when it is opened. Two parameterised suites cover the
 * plain round trip and the rows that depend on the country; the other tests each hold the rules of
 * one sheet.
 */
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_device.h"
#include "core/port_lookup.h"
#include "mmc800_fixture.h"

namespace q40::test {
namespace {

// Every hardware and system sheet in a new file: it opens with a title and plausible values,
// takes an edit through its rules, saves it and shows it again after Reload and after the file
// is closed and opened again.
struct RoundTrip {
    int mmc;
    int row;
    int col;
    QString shownInNewFile;
    // Must be an entry of the cell's list, since choose refuses other texts.
    QString chosen;
    // In the cases below it is the row less one: row 77 of MMC 805 is field 76, row 1 of MMC 812
    // is field 0.
    int field;         // of the first record of the MMC's table
    QVariant stored;
};
// GoogleTest finds this overload by its argument's namespace and names a failing case with it,
// instead of dumping the bytes of the struct.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << "MMC " << c.mmc << " row " << c.row; }

class SystemSheet : public Mmc800, public ::testing::WithParamInterface<RoundTrip> {};

// The value is checked at three depths: in the table after the save, in the sheet after Reload,
// and in the sheet after the file was closed and opened. A value kept only in memory would pass
// none but the sheet's own view.
TEST_P(SystemSheet, OpensSavesAndShowsTheSavedValue)
{
    const RoundTrip c = GetParam();
    useFile();
    ASSERT_NE(open(c.mmc), nullptr);
    EXPECT_FALSE(cell(0, c.col).isEmpty()) << "a column title";
    EXPECT_EQ(cell(c.row, c.col), c.shownInNewFile);
    ASSERT_TRUE(choose(c.row, c.col, c.chosen));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QString::number(c.mmc), c.field), c.stored);
    ASSERT_NE(reload(), nullptr);
    EXPECT_EQ(cell(c.row, c.col), c.chosen);
    reopenFile();
    ASSERT_NE(open(c.mmc), nullptr);
    EXPECT_EQ(cell(c.row, c.col), c.chosen);
}

// The stored code is not simply the entry's position, so each case spells it out, as MODE B with 3
// and Germany with 14. The name is made of the MMC and the row, and GoogleTest wants unique names,
// so a second case for the same row needs a different name scheme.
INSTANTIATE_TEST_SUITE_P(
    Sheets, SystemSheet,
    ::testing::Values(RoundTrip{805, 3, 2, "DISABLE", "MODE B", 2, 3}, RoundTrip{805, 77, 2, "NORMAL", "EXTENDED", 76, 1},
                      RoundTrip{805, 78, 2, "LEVEL 0", "LEVEL 4", 77, 4}, RoundTrip{8051, 140, 2, "DISABLE", "ENABLE", 139, 1},
                      RoundTrip{8051, 158, 2, "LEVEL 0", "LEVEL 6", 157, 6}, RoundTrip{809, 1, 0, "AUTOMATIC", "FIXED", 0, 2},
                      RoundTrip{812, 1, 0, "Argentina", "Germany", 0, 14}),
    [](const ::testing::TestParamInfo<RoundTrip>& info) { return "Mmc" + std::to_string(info.param.mmc) + "Row" + std::to_string(info.param.row); });

// The values go in key by key, so the rules see each key as well as the finished text. Row 66
// lands in field 65 and row 79 in field 78. The refused 8 leaves row 76 at its old text, which is
// why field 75 is expected to hold 0.
TEST_F(Mmc800, NumberRowsOfTheParameterSheetsTakeTheirRanges)
{
    useFile();
    ASSERT_NE(open(805), nullptr);
    EXPECT_EQ(cell(66, 2), QStringLiteral("0"));
    EXPECT_TRUE(typeIn(grid(), 66, 2, QStringLiteral("7")));
    EXPECT_FALSE(typeIn(grid(), 76, 2, QStringLiteral("8"))) << "row 76 takes 0 to 7";
    EXPECT_TRUE(typeIn(grid(), 79, 2, QStringLiteral("20")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("805"), 65), 7);
    EXPECT_EQ(stored(QStringLiteral("805"), 78), 20);
    EXPECT_EQ(stored(QStringLiteral("805"), 75), 0) << "a number row shown at its default is saved as shown";
}

// Rows of MMC 805 that do not apply to the country, and labels that differ by country.
struct CountryRows {
    int country;
    bool dectShown;
    QString dectLabel;
    // Covers rows 73 to 75.
    bool limitsShown;
};
class ParameterRowsByCountry : public Mmc800, public ::testing::WithParamInterface<CountryRows> {};

// Hidden here means a row height of 0: the row stays in the grid, so row numbers and the fields
// they are saved to do not shift from country to country.
TEST_P(ParameterRowsByCountry, FollowTheCountryOfTheFile)
{
    const CountryRows c = GetParam();
    useFile({.country = c.country});
    ASSERT_NE(open(805), nullptr);
    const int dectItem = 51;    // labelled DECT in its item column
    const int dectGroup = 57;   // a row of the DECT group
    EXPECT_EQ(grid().rowHeight(dectItem) != 0, c.dectShown);
    EXPECT_EQ(grid().rowHeight(dectGroup) != 0, c.dectShown);
    // A hidden row's label is not checked, which is why the case of country 5 can leave it empty.
    if (c.dectShown) {
        EXPECT_EQ(cell(dectItem, 1), c.dectLabel);
        EXPECT_EQ(cell(dectGroup, 0), c.dectLabel);
    }
    EXPECT_EQ(grid().rowHeight(41), 0) << "a reserved row";
    for (const int row : {73, 74, 75})
        EXPECT_EQ(grid().rowHeight(row) != 0, c.limitsShown) << "row " << row;
    ASSERT_TRUE(save());
    // Field 73 belongs to row 74, one of the rows hidden for country 1.
    EXPECT_EQ(stored(QStringLiteral("805"), 73), 0) << "hidden rows are saved too";
}

// The cases set the two flags apart: both groups shown, only the DECT rows, only rows 73 to 75.
INSTANTIATE_TEST_SUITE_P(Countries, ParameterRowsByCountry,
                         ::testing::Values(CountryRows{0, true, "ZEF", true}, CountryRows{1, true, "ZEF", false},
                                           CountryRows{5, false, "", true}));

// Field 76 shows in row 77 as a text and must come back as the same code 3, although the row was
// not touched. Field 79 would be row 80, which the sheet neither fills nor writes, so the 42 put
// there has to outlive the save.
TEST_F(Mmc800, ARowOfBaseTenShowsItsCodeAndSavesItBack)
{
    useFile();
    putRecord(QStringLiteral("805"), {{76, 3}, {79, 42}});
    ASSERT_NE(open(805), nullptr);
    EXPECT_EQ(cell(77, 2), QStringLiteral("LEGACY"));
    EXPECT_EQ(cell(80, 2), QString()) << "a row beyond the record's settings keeps what the layout drew";
    // put is used because choose would turn down a text that the list lacks.
    put(3, 2, QStringLiteral("NO SUCH TEXT"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("805"), 76), 3);
    EXPECT_EQ(stored(QStringLiteral("805"), 2), 255) << "a text of no list is not set";
    EXPECT_EQ(stored(QStringLiteral("805"), 79), 42) << "a row beyond the record's settings is never saved";
}

// The stored password is replaced by a mask on opening, so a save has to tell a mask left alone
// from the same four characters typed in. Comparing texts is not enough for that, and the steps
// below go through both cases.
TEST_F(Mmc800, TheSystemPasswordIsNeverShown)
{
    useFile();
    ASSERT_NE(open(801), nullptr);
    EXPECT_EQ(cell(1, 0), QString());
    // The blanks around the digits are dropped before the password is stored.
    ASSERT_TRUE(type(1, 0, QStringLiteral(" 1234 ")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("801"), 0), QStringLiteral("1234"));

    reopenFile();
    ASSERT_NE(open(801), nullptr);
    EXPECT_EQ(cell(1, 0), QStringLiteral("****"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("801"), 0), QStringLiteral("1234")) << "an untouched mask keeps the password";
    // Emptying the cell first makes the typed asterisks a real edit and not the text that was
    // there already.
    put(1, 0, QString());
    ASSERT_TRUE(type(1, 0, QStringLiteral("****")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("801"), 0), QStringLiteral("****")) << "a password typed as the mask is a password";
    put(1, 0, QString());
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("801"), 0), QStringLiteral("8065")) << "an emptied cell takes the default password";
    // Four saves have gone by, and each replaced the one record instead of adding another.
    EXPECT_EQ(recordCount(QStringLiteral("801")), 1);
}

// Both tenants share one record for each MMC: field 1 holds the first tenant's access and field 2
// the second's. A save for one tenant must therefore carry over the other's field.
TEST_F(Mmc800, TheMmcAccessOfATenantLeavesTheOtherAlone)
{
    useFile();
    ASSERT_NE(open(802), nullptr);
    const int row = rowWith(0, QStringLiteral("104"));
    // rowWith gives a negative number when no row holds the text.
    ASSERT_GE(row, 0);
    EXPECT_EQ(cell(row, 1), QStringLiteral("DENY"));
    EXPECT_LT(rowWith(0, QStringLiteral("201")), 0) << "the first hundred only";
    ASSERT_TRUE(choose(row, 1, QStringLiteral("ALLOW")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("802"), 1, QStringLiteral("mmc_no = '104'")), 1);
    // The selector counts from 0, so 1 is the second tenant.
    selectTenant(1);
    ASSERT_EQ(cell(row, 0), QStringLiteral("104"));
    EXPECT_EQ(cell(row, 1), QStringLiteral("DENY"));
    // Going to ALLOW and back makes an edited cell that ends as it began; the save then writes 0
    // to the second tenant's field while the first keeps its 1.
    ASSERT_TRUE(choose(row, 1, QStringLiteral("ALLOW")));
    ASSERT_TRUE(choose(row, 1, QStringLiteral("DENY")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("802"), 1, QStringLiteral("mmc_no = '104'")), 1);
    EXPECT_EQ(stored(QStringLiteral("802"), 2, QStringLiteral("mmc_no = '104'")), 0);
}

// Ports and tenants are stored from 0 and shown from 1: port 2 appears as position 3, and tenant 2
// is saved as 1. In table 724, field 2 is the number in the first tenant and field 3 the one in
// the second.
TEST_F(Mmc800, APortsTenantClearsItsNumberOfTheOtherTenant)
{
    useFile();
    execute(QStringLiteral("UPDATE 8061 SET device_id = 0 WHERE port_no = 2"));
    numberStation(2, QStringLiteral("202"), QStringLiteral("302"));
    ASSERT_NE(open(803), nullptr);
    ASSERT_EQ(grid().rows(), 2) << "one port with a device";
    EXPECT_EQ(rowTexts(1, 0, 3), (QStringList{"1", "3", "SLT", "1"}));
    ASSERT_TRUE(typeIn(grid(), 1, 3, QStringLiteral("2")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("803"), 3), 1);
    EXPECT_EQ(stored(QStringLiteral("724"), 2, QStringLiteral("port_no = 2")), QString());
    EXPECT_EQ(stored(QStringLiteral("724"), 3, QStringLiteral("port_no = 2")), QStringLiteral("302"));
    // Moving back clears the second number too. The first one, lost in the earlier move, is not
    // restored, so the port ends without a number.
    ASSERT_TRUE(typeIn(grid(), 1, 3, QStringLiteral("1")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("803"), 3), 0);
    EXPECT_EQ(stored(QStringLiteral("724"), 3, QStringLiteral("port_no = 2")), QString());
    EXPECT_EQ(recordCount(QStringLiteral("803")), 1);
}

// A file whose port tenant table is empty keeps each station in the tenant its number is held
// in: the sheet shows it there, the program takes it so, and a save without an edit changes no
// station number; a port moved to the other tenant still loses the number it leaves.
TEST_F(Mmc800, AnEmptyPortTenantTableShowsEachPortWhereItsNumbersAre)
{
    useFile();
    struct Port {
        int port;
        QString tenant1, tenant2, shown;
        int tenant;
    };
    // One port has a number only in the first tenant, one only in the second, and one in both; the
    // last counts as the first tenant's. The text shown is the tenant index plus one.
    const Port ports[] = {{2, "202", "", "1", 0}, {3, "", "303", "2", 1}, {4, "204", "304", "1", 0}};
    for (const Port& p : ports) {
        SetDeviceOfPort(p.port, 0);
        numberStation(p.port, p.tenant1, p.tenant2);
    }
    reopenFile();
    // Asked before the sheet is opened, so the answer cannot come from anything the sheet has laid
    // out.
    for (const Port& p : ports)
        EXPECT_TRUE(IsPortOfTenant(p.port, p.tenant)) << "port " << p.port;
    ASSERT_NE(open(803), nullptr);
    ASSERT_EQ(grid().rows(), 4);
    for (const Port& p : ports)
        EXPECT_EQ(cell(rowWith(1, QString::number(p.port + 1)), 3), p.shown) << "port " << p.port;
    ASSERT_TRUE(save());
    for (const Port& p : ports) {
        const QString where = QStringLiteral("port_no = %1").arg(p.port);
        EXPECT_EQ(stored(QStringLiteral("724"), 2, where).toString(), p.tenant1) << "port " << p.port;
        EXPECT_EQ(stored(QStringLiteral("724"), 3, where).toString(), p.tenant2) << "port " << p.port;
        EXPECT_EQ(stored(QStringLiteral("803"), 3, QStringLiteral("port_no = %1").arg(p.port)), p.tenant) << "port " << p.port;
    }
    // Position 5 is port 4, the one with a number in each tenant, so the move shows which of the
    // two is dropped.
    ASSERT_TRUE(typeIn(grid(), rowWith(1, QStringLiteral("5")), 3, QStringLiteral("2")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("724"), 2, QStringLiteral("port_no = 4")).toString(), QString()) << "moved to tenant 2";
    EXPECT_EQ(stored(QStringLiteral("724"), 3, QStringLiteral("port_no = 4")).toString(), QStringLiteral("304"));
}

// The card ports are in a file as soon as it is made or opened, not only once the card sheet
// was laid out: a port given its device (as the trunk, station and IP sheets give it, through the
// shared writer) is listed by the port tenant sheet of a new file whose card sheet was never
// opened. A file that lacks them gets them when it is opened; the records it holds stay as they are.
TEST_F(Mmc800, ThePortTenantSheetListsTheCardPortsWithoutTheCardSheet)
{
    useFile();
    // A slot takes 24 port numbers: 30 is 24 + 6, the seventh port of the second slot, hence "2"
    // and "7" in the row below.
    const PortDeviceRows written = SetDeviceOfPort(30, 0);
    EXPECT_TRUE(written.portTable) << "the port's record is there";
    ASSERT_NE(open(803), nullptr);
    ASSERT_EQ(grid().rows(), 2) << "the one port with a device";
    EXPECT_EQ(rowTexts(1, 0, 3), (QStringList{"2", "7", "SLT", "1"}));
    closeSheet();

    const int records = recordCount(QStringLiteral("8061"));
    execute(QStringLiteral("DELETE FROM 8061 WHERE cabinet < 2 AND port_no <> 30"));
    // The layout gives port 30 the value 6, so 99 would disappear if opening the file wrote over
    // records already there.
    execute(QStringLiteral("UPDATE 8061 SET port = 99 WHERE port_no = 30"));
    reopenFile();
    // The same count as before shows that the gaps were filled and port 30 was not added twice.
    EXPECT_EQ(recordCount(QStringLiteral("8061")), records);
    EXPECT_EQ(recordCount(QStringLiteral("8061"), QStringLiteral("port_no = 31 AND cabinet = 0 AND slot = 1 AND port = 7")), 1);
    EXPECT_EQ(stored(QStringLiteral("8061"), 4, QStringLiteral("port_no = 30")), 99) << "a record held is not changed";
    EXPECT_EQ(portDevice(30), 0);
}

// The seeded 2 is the code of RESET CARDS, yet the sheet opens on NO ACTION: an earlier reset is
// not offered again just because it was saved.
TEST_F(Mmc800, TheResetItemAlwaysOpensAtItsFirstCode)
{
    useFile();
    putRecord(QStringLiteral("811"), {{0, 2}});
    ASSERT_NE(open(811), nullptr);
    EXPECT_EQ(cell(1, 0), QStringLiteral("NO ACTION"));
    ASSERT_TRUE(choose(1, 0, QStringLiteral("RESET CARDS")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("811"), 0), 2);
    EXPECT_EQ(recordCount(QStringLiteral("811")), 1);
}

// The save itself updates the global and both country fields of file_info; the file is not opened
// again in between.
TEST_F(Mmc800, ANewCountryIsTheFilesCountryAtOnce)
{
    useFile();
    ASSERT_NE(open(812), nullptr);
    ASSERT_TRUE(choose(1, 0, QStringLiteral("Germany")));
    ASSERT_TRUE(save());
    EXPECT_EQ(gCountryId, 14);
    EXPECT_EQ(stored(QStringLiteral("file_info"), 1), 14);
    EXPECT_EQ(stored(QStringLiteral("file_info"), 2), QStringLiteral("Germany"));
}

// A table without a country set shows the file's own, so that saving it unchanged keeps the
// file in its country (code 1 would move a German file to Argentina).
TEST_F(Mmc800, ACountryNotSetShowsTheFilesOwn)
{
    useFile({.country = 14});
    for (const QVariant& stored812 : {QVariant(), QVariant(255)}) {
        SCOPED_TRACE(stored812.isValid() ? "255 stored" : "no record");
        // The save of the first pass leaves a record with 14, which would hide the case under test
        // in the second.
        execute(QStringLiteral("DELETE FROM 812"));
        if (stored812.isValid())
            putRecord(QStringLiteral("812"), {{0, stored812}});
        ASSERT_NE(open(812), nullptr);
        EXPECT_EQ(cell(1, 0), QStringLiteral("Germany"));
        ASSERT_TRUE(save());
        EXPECT_EQ(gCountryId, 14);
        EXPECT_EQ(stored(QStringLiteral("file_info"), 1), 14);
        EXPECT_EQ(stored(QStringLiteral("812"), 0), 14);
        closeSheet();
    }
}

// The texts are put in directly, as the list would not offer them. A refused save must leave the
// table, the file's record and the global alike, and keep the sheet marked as changed so that the
// edit is still pending.
TEST_F(Mmc800, ASaveWithoutACountryOfTheListIsRefused)
{
    useFile();
    ASSERT_NE(open(812), nullptr);
    for (const QString& text : {QString(), QStringLiteral("Atlantis")}) {
        put(1, 0, text);
        EXPECT_FALSE(save());
        EXPECT_TRUE(sheet()->sheetChanged());
        EXPECT_EQ(recordCount(QStringLiteral("812")), 0) << "the table stays as it was";
        EXPECT_EQ(gCountryId, 1);
        EXPECT_EQ(stored(QStringLiteral("file_info"), 1), 1);
        EXPECT_TRUE(messages().join(QLatin1Char('\n')).contains(LoadTitleString(31000)));
    }
}

// In this sheet a row and its field have the same number, since field 0 holds the selector's
// entry. An empty table opens on the entry that is saved as 1. The hidden rows 4, 5 and 10 are
// saved as 255, not set, whereas row 1 gets a real 0.
TEST_F(Mmc800, PairedOptionsInAnEmptyTable)
{
    useFile();
    ASSERT_NE(open(816), nullptr);
    EXPECT_EQ(sheet()->cboGroup().text(), LoadTitleString(8729));
    EXPECT_EQ(rowTexts(6, 0, 3), (QStringList{"4", "0", "NONE", "NONE"}));
    EXPECT_EQ(rowTexts(11, 0, 1), (QStringList{"5", "0"}));
    for (const int row : {4, 5, 10})
        EXPECT_EQ(grid().rowHeight(row), 0) << "row " << row;
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("816"), 0), 1);
    for (const int field : {4, 5, 10})
        EXPECT_EQ(stored(QStringLiteral("816"), field), 255) << "field " << field;
    EXPECT_EQ(stored(QStringLiteral("816"), 1), 0);
}

// A pair is one byte with a code in each half. A choice in column 3 alone gives 0x70, so that
// column is the upper half; 53 is 0x35, thus TRUNK is 3 and VOIP is 5. A stored 255 in field 0
// opens the entry saved as 0, unlike a table without a record.
TEST_F(Mmc800, APairShowsItsTwoCodesAndIsSavedBack)
{
    useFile();
    putRecord(QStringLiteral("816"), {{0, 255}, {2, 53}});
    ASSERT_NE(open(816), nullptr);
    EXPECT_EQ(sheet()->cboGroup().text(), LoadTitleString(8728));
    EXPECT_EQ(rowTexts(2, 2, 3), (QStringList{"VOIP", "TRUNK"}));
    ASSERT_TRUE(choose(3, 3, QStringLiteral("DOOR")));
    put(7, 2, QStringLiteral("NO SUCH CODE"));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("816"), 0), 0);
    EXPECT_EQ(stored(QStringLiteral("816"), 2), 53);
    EXPECT_EQ(stored(QStringLiteral("816"), 3), 0x70);
    EXPECT_EQ(stored(QStringLiteral("816"), 7), 255) << "an unknown code leaves the pair not set";
}

// The first page has a column for each type from 0 to 13, at the type plus one, and row r is field
// r - 1. Values show one higher than stored, so the record of type 3 fills column 4, and its 0 in
// field 1 reads "1" in row 2.
TEST_F(Mmc800, TheTypeTableKeepsItsPages)
{
    useFile();
    putRecord(QStringLiteral("807"), {{0, 3}, {1, 0}, {2, 255}});
    ASSERT_NE(open(807), nullptr);
    EXPECT_EQ(grid().rowHeight(0), 0);
    EXPECT_EQ(cell(2, 4), QStringLiteral("1")) << "stored 0 shows as 1";
    EXPECT_EQ(cell(3, 4), QStringLiteral("4")) << "not set shows the default";
    EXPECT_EQ(cell(11, 4), QString()) << "row 11 is for the types from 10";
    EXPECT_EQ(cell(11, 14), QStringLiteral("1"));
    EXPECT_FALSE(typeIn(grid(), 11, 5, QStringLiteral("3")));
    // The types from 10 share this setting: an entry in one column is copied to columns 11 to 14.
    // Column 13 is type 12, and its 9 is stored as 8.
    EXPECT_TRUE(typeIn(grid(), 11, 12, QStringLiteral("9")));
    EXPECT_EQ(rowTexts(11, 11, 14), (QStringList{"9", "9", "9", "9"}));
    EXPECT_FALSE(typeIn(grid(), 2, 4, QStringLiteral("9"))) << "row 2 takes 1 to 8";
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("807"), 10, QStringLiteral("type = 12")), 8);
    EXPECT_EQ(stored(QStringLiteral("807"), 10, QStringLiteral("type = 3")), 255);
    EXPECT_EQ(recordCount(QStringLiteral("807")), 14);

    // The second page is a grid of its own for type 14, where row and field numbers agree: 16 in
    // row 2 is stored as 15 in field 2. Saving it adds one record and keeps the 14 of the first
    // page.
    selectGroup(1);
    GridModel& second = sheet()->grdToll();
    EXPECT_TRUE(second.visible());
    EXPECT_EQ(second.textMatrix(2, 1), QStringLiteral("8"));
    EXPECT_TRUE(typeIn(second, 2, 1, QStringLiteral("16")));
    EXPECT_FALSE(typeIn(second, 2, 1, QStringLiteral("17")));
    EXPECT_FALSE(typeIn(second, 3, 1, QStringLiteral("9")));
    EXPECT_FALSE(typeIn(second, 3, 1, QStringLiteral("123")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("807"), 2, QStringLiteral("type = 14")), 15);
    EXPECT_EQ(recordCount(QStringLiteral("807")), 15);
}

TEST_F(Mmc800, ATypeTableValueThatIsNoNumberIsRefused)
{
    useFile();
    ASSERT_NE(open(807), nullptr);
    // Fills the table with the defaults, so that there are values for the refused save to leave
    // alone.
    ASSERT_TRUE(save());
    put(4, 3, QStringLiteral("x"));
    EXPECT_FALSE(save());
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_EQ(stored(QStringLiteral("807"), 3, QStringLiteral("type = 2")), 2) << "the table keeps its values";
}

// The cards are set in table 806 before opening, because the sheet builds its rows from them: two
// cards give two rows below the title. Cabinet and slot are shown one higher than stored.
TEST_F(Mmc800, CardOptionsListTheLineCards)
{
    useFile();
    execute(QStringLiteral("UPDATE 806 SET card_id = 48 WHERE cabinet_no = 0 and slot_no = 1"));
    execute(QStringLiteral("UPDATE 806 SET card_id = 50 WHERE cabinet_no = 1 and slot_no = 2"));
    ASSERT_NE(open(808), nullptr);
    ASSERT_EQ(grid().rows(), 3);
    EXPECT_EQ(rowTexts(1, 0, 3), (QStringList{"1", "2", "LOOP START", "600 OHM"}));
    put(2, 3, QString());
    ASSERT_TRUE(choose(1, 2, QStringLiteral("GROUND START")));
    ASSERT_TRUE(save());
    EXPECT_EQ(stored(QStringLiteral("808"), 2, QStringLiteral("cabinet_no = 0")), 1);
    EXPECT_EQ(stored(QStringLiteral("808"), 3, QStringLiteral("cabinet_no = 1")), 0) << "an emptied cell stores 0";
}

// The pages of this sheet share one table, and saving a page drops what another page had stored.
// The count stays at 2 after both saves; if pages added up, it would be 4.
TEST_F(Mmc800, CardSelectionPagesReplaceTheTable)
{
    useFile();
    execute(QStringLiteral("UPDATE 806 SET card_id = 48 WHERE cabinet_no = 0 and slot_no = 1"));
    execute(QStringLiteral("UPDATE 806 SET card_id = 50 WHERE cabinet_no = 1 and slot_no = 2"));
    ASSERT_NE(open(810), nullptr);
    ASSERT_EQ(sheet()->txtMmc().number(), 810);
    EXPECT_EQ(rowTexts(1, 0, 3).value(0), QStringLiteral("All Cards"));
    selectGroup(2);
    ASSERT_EQ(grid().rows(), 3);
    EXPECT_EQ(rowTexts(2, 0, 3), (QStringList{"2", "3", "24SLI", "NOT SELECTED"}));
    ASSERT_TRUE(choose(2, 3, QStringLiteral("SELECTED")));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("810")), 2);
    // Field 0 tells which page the records belong to, one above the selector's entry: 3 for entry
    // 2, and 2 for entry 1 further down.
    EXPECT_EQ(stored(QStringLiteral("810"), 0, QStringLiteral("cabinet_no = 1")), 3);
    selectGroup(1);
    // The choice saved on the other page does not carry over to this one.
    EXPECT_EQ(rowTexts(1, 0, 3).value(3), QStringLiteral("NOT SELECTED"));
    ASSERT_TRUE(choose(1, 3, QStringLiteral("SELECTED")));
    ASSERT_TRUE(save());
    EXPECT_EQ(recordCount(QStringLiteral("810")), 2);
    EXPECT_EQ(stored(QStringLiteral("810"), 0, QStringLiteral("cabinet_no = 0")), 2);
    EXPECT_EQ(stored(QStringLiteral("810"), 2, QStringLiteral("cabinet_no = 0")), 255);
}

} // namespace
} // namespace q40::test
