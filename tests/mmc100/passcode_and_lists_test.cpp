/*
 * Tests the passcode sheet of MMC 101 and the speed-dial sheet of MMC 105, whose length comes from
 * the blocks in table 606. Records are put into the configuration before a sheet is opened,
 * because opening fills the grid from them. The saving tests then edit cells, call SaveSheet and
 * read the tables back, and a reopened sheet shows that what was stored can be read again.
 */
#include "mmc100_fixture.h"
#include "core/settings.h"

namespace q40::test {
namespace {

using PasscodeSheet = Mmc100Fixture;

// Port B has a record of four blanks and port C has no record; both show an empty cell, so blanks
// count as no passcode.
TEST_F(PasscodeSheet, ShowsOnlyWhetherAPortHasAPasscode)
{
    putRecord(101, {{0, kPortA}, {1, "4711"}});
    putRecord(101, {{0, kPortB}, {1, "    "}});
    FrmChild* sheet = open(101);
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(rowOfPort(sheet, kPortA), 2), QStringLiteral("****"));
    EXPECT_EQ(grid.textMatrix(rowOfPort(sheet, kPortB), 2), QString());
    EXPECT_EQ(grid.textMatrix(rowOfPort(sheet, kPortC), 2), QString());
}

// A typed text is never stored; an emptied cell resets the port to the default passcode, which
// is a setting.
struct PasscodeCase {
    const char* setting;   // the STNPASSCODE value; null: not in the settings file
    const char* typedA;    // the cell of the port that has passcode "4711"
    const char* storedA;
    const char* storedC;   // the port without a record, its cell left empty
};
// The null setting is replaced by a text here because streaming a null char pointer is undefined
// behaviour.
void PrintTo(const PasscodeCase& c, std::ostream* os) { *os << "setting " << (c.setting ? c.setting : "(none)") << ", typed \"" << c.typedA << '"'; }

class PasscodeSave : public Mmc100Fixture, public ::testing::WithParamInterface<PasscodeCase> {};

// Port A covers a typed or emptied cell, port B a stored passcode left alone, and port C an empty
// cell that no one edited. Saving gives port C the default too, so a save also writes rows the
// user never touched.
TEST_P(PasscodeSave, EmptiedCellsTakeTheDefaultOthersStayAsTheyWere)
{
    const PasscodeCase c = GetParam();
    if (c.setting) {
        ASSERT_TRUE(SaveRegistryValue(kSettingsApp, kSectionOption, QStringLiteral("STNPASSCODE"), QString::fromLatin1(c.setting)));
    }
    putRecord(101, {{0, kPortA}, {1, "4711"}});
    putRecord(101, {{0, kPortB}, {1, "8080"}});
    FrmChild* sheet = open(101);
    ASSERT_NE(sheet, nullptr);
    // With "****" the cell keeps the text it already shows; the edit then only marks the sheet as
    // changed so that there is something to save.
    edit(sheet, rowOfPort(sheet, kPortA), 2, QString::fromLatin1(c.typedA));
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(stored(101, kPortA, 1).toString(), QString::fromLatin1(c.storedA));
    EXPECT_EQ(stored(101, kPortB, 1).toString(), QStringLiteral("8080"));
    EXPECT_EQ(stored(101, kPortC, 1).toString(), QString::fromLatin1(c.storedC));

    FrmChild* again = reload(sheet);
    ASSERT_NE(again, nullptr);
    // Port C started without a record and shows stars as well, since the save gave it one.
    for (int port : {kPortA, kPortB, kPortC})
        EXPECT_EQ(again->grdForm().textMatrix(rowOfPort(again, port), 2), QStringLiteral("****")) << port;
}

// "12ab" is not taken as a default, so 5860 is stored just as with no setting. In the last case
// the typed "9999" is dropped: port A keeps 4711 while the empty port C gets 1357.
INSTANTIATE_TEST_SUITE_P(Mmc101, PasscodeSave,
                         ::testing::Values(PasscodeCase{nullptr, "", "5860", "5860"},
                                           PasscodeCase{"1357", "", "1357", "1357"},
                                           PasscodeCase{"12ab", "", "5860", "5860"},
                                           PasscodeCase{nullptr, "****", "4711", "5860"},
                                           PasscodeCase{"1357", "9999", "4711", "1357"}));

class SpeedDialSheet : public Mmc100Fixture {
protected:
    // A 105 record holds the port, the list's entry count, the entry number from 0, the digits, a
    // station's port or -1 for none, and a name. The entry count is ten times the blocks in 606: 3
    // gives 30 and 1 gives 10.
    void SetUp() override
    {
        Mmc100Fixture::SetUp();
        putRecord(606, {{0, kPortA}, {1, 3}});
        putRecord(606, {{0, kPortB}, {1, 1}});
        putRecord(105, {{0, kPortA}, {1, 30}, {2, 4}, {3, "0301555"}, {4, kPortC}, {5, "Office"}});
        putRecord(105, {{0, kPortB}, {1, 10}, {2, 0}, {3, "0402"}, {4, -1}, {5, "Home"}});
        putRecord(105, {{0, kPortB}, {1, 10}, {2, 1}, {3, "0403"}, {4, -1}, {5, "Shop"}});
    }
    int entriesOf(int port) { return count(QStringLiteral("SELECT * FROM 105 WHERE port_no = ?"), {port}); }
};

TEST_F(SpeedDialSheet, ThreeBlocksShowThirtyNumberedEntries)
{
    FrmChild* sheet = open(105);
    ASSERT_NE(sheet, nullptr);
    // The sheet opens on the first station in the selector, so the rows checked below are those of
    // port A.
    ASSERT_EQ(sheet->cboGroup().list(0), QStringLiteral("201"));
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.fixedRows(), 1);
    ASSERT_EQ(grid.rows(), 31);
    for (int r = 1; r <= 30; ++r)
        EXPECT_EQ(grid.textMatrix(r, 0), QString::number(r - 1));
    // Below the one fixed row, grid row r shows entry r - 1: the seeded entry 4 is in row 5.
    EXPECT_EQ(grid.textMatrix(5, 1), QStringLiteral("0301555"));
    // The record holds port 274; the cell shows that port's station number.
    EXPECT_EQ(grid.textMatrix(5, 2), QStringLiteral("203"));
    EXPECT_EQ(grid.textMatrix(5, 3), QStringLiteral("Office"));
    EXPECT_EQ(grid.textMatrix(6, 1), QString());
}

TEST_F(SpeedDialSheet, ASaveRewritesOnlyThatStationsEntries)
{
    FrmChild* sheet = open(105);
    ASSERT_NE(sheet, nullptr);
    // Row 8 is entry 7, and the typed station 202 has to come back from the table as port 273.
    edit(sheet, 8, 1, QStringLiteral("0800123"));
    edit(sheet, 8, 2, QStringLiteral("202"));
    edit(sheet, 8, 3, QStringLiteral("Taxi"));
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);

    // One record was seeded, yet 30 are there after the save: blank rows are stored too, with -1
    // as their station.
    EXPECT_EQ(entriesOf(kPortA), 30);
    EXPECT_EQ(count(QStringLiteral("SELECT * FROM 105 WHERE port_no = ? AND entry_count = 30"), {kPortA}), 30);
    auto taxi = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 105 WHERE port_no = ? AND spd_no = 7"), {kPortA});
    ASSERT_FALSE(taxi->eof());
    EXPECT_EQ(taxi->field(3).toString(), QStringLiteral("0800123"));
    EXPECT_EQ(taxi->field(4).toInt(), kPortB);
    EXPECT_EQ(taxi->field(5).toString(), QStringLiteral("Taxi"));
    auto empty = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 105 WHERE port_no = ? AND spd_no = 9"), {kPortA});
    ASSERT_FALSE(empty->eof());
    EXPECT_EQ(empty->field(4).toInt(), -1);
    // The other station's list is untouched.
    EXPECT_EQ(entriesOf(kPortB), 2);
    EXPECT_EQ(stored(105, kPortB, 5).toString(), QStringLiteral("Home"));

    FrmChild* again = reload(sheet);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->grdForm().textMatrix(8, 3), QStringLiteral("Taxi"));
    EXPECT_EQ(again->grdForm().textMatrix(8, 2), QStringLiteral("202"));
    EXPECT_EQ(again->grdForm().textMatrix(5, 3), QStringLiteral("Office"));
}

// The save is all or nothing: one entry that cannot be stored leaves the single old record in
// place, and the sheet stays marked as changed so the edits can still be saved.
TEST_F(SpeedDialSheet, AFailingEntryKeepsTheOldList)
{
    FrmChild* sheet = open(105);
    ASSERT_NE(sheet, nullptr);
    edit(sheet, 3, 1, QString(30, QLatin1Char('9')));   // more digits than an entry holds
    EXPECT_EQ(SaveSheet(*sheet), SaveOutcome::Failed);
    EXPECT_TRUE(sheet->sheetChanged());
    EXPECT_EQ(entriesOf(kPortA), 1);
    EXPECT_EQ(stored(105, kPortA, 5).toString(), QStringLiteral("Office"));
}

// The allotment of MMC 606 decides the rows; the other station is shown through the selector.
struct AllotmentCase {
    bool record;       // false: the station has no 606 record
    QVariant blocks;   // invalid: Null
    int rows;
};
void PrintTo(const AllotmentCase& c, std::ostream* os) { *os << (c.record ? "blocks " + c.blocks.toString().toStdString() : std::string("no record")); }

class SpeedDialAllotment : public Mmc100Fixture, public ::testing::WithParamInterface<AllotmentCase> {};

// Port C is used because it is third in the selector, which makes the test switch away from the
// station shown on opening.
TEST_P(SpeedDialAllotment, TenRowsPerBlock)
{
    const AllotmentCase c = GetParam();
    if (c.record)
        putRecord(606, {{0, kPortC}, {1, c.blocks}});
    FrmChild* sheet = open(105);
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->cboGroup().list(2), QStringLiteral("203"));
    // Set_SheetOfMmc is given no sheet, so the active sheet is set first; the index label and the
    // last argument both name selector entry 2, station 203.
    gActiveSheet = sheet;
    sheet->lblIndex2().setCaption(QStringLiteral("2"));
    Set_SheetOfMmc(105, 0, 2);
    EXPECT_EQ(sheet->grdForm().rows() - sheet->grdForm().fixedRows(), c.rows);
}

// No record, Null, zero and a negative count all give an empty grid and not an error.
INSTANTIATE_TEST_SUITE_P(Mmc105, SpeedDialAllotment,
                         ::testing::Values(AllotmentCase{false, QVariant(), 0}, AllotmentCase{true, QVariant(), 0},
                                           AllotmentCase{true, 0, 0}, AllotmentCase{true, -1, 0},
                                           AllotmentCase{true, 1, 10}, AllotmentCase{true, 2, 20}));

} // namespace
} // namespace q40::test
