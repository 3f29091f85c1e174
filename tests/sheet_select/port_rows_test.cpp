// The port rows (or columns) that a port-based sheet gets before its fill.
#include "mmc/400/trunk_rows.h"
#include "core/globals.h"
#include "core/request_list.h"
#include "core/value_errors.h"
#include "platform/db/database.h"
#include "select_fixture.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_globals.h"
#include "sheet/windowless_sheet.h"

using namespace q40;
using namespace q40::test;

namespace {

// Lays out port rows on a sheet that has no window and reads them back from its grid.
// CheckDeviceOfMmc gets the MMC and the tenant as arguments; the sheet comes from gActiveSheet,
// the country from gCountryId, a partial choice from gSelectedPorts and the device kinds from the
// LineType table, so these are set before the call. In a port row column 0 holds the port and
// column 1 its number; group sheets use columns in the same way. A further call replaces the rows
// of the one before, while AppendPortRowsOfLines adds to them.
constexpr int kStation = 0;
constexpr int kTrunk = 6;

class PortRowsTest : public SelectFixture {
protected:
    void SetUp() override
    {
        SelectFixture::SetUp();
        GridModel& grid = sheet_.grdForm();
        grid.setCols(3);
        grid.setRows(1);
        grid.setFixedRows(1);
        grid.setFixedCols(1);
        // CheckDeviceOfMmc is not given a sheet, so it works on the one named here.
        gActiveSheet = &sheet_;
        // Slot 0 (ports 0-23) holds card 48, slot 1 (24-47) card 50, slot 2 (48-71) card 18.
        setCard(0, 0, 48);
        setCard(0, 1, 50);
        setCard(0, 2, 18);
    }
    void TearDown() override
    {
        // The sheet is a member of the fixture and goes away with it, so the global must not keep
        // pointing at it.
        gActiveSheet = nullptr;
        SelectFixture::TearDown();
    }
    // Column 0 of every data row.
    std::vector<int> listedPorts()
    {
        std::vector<int> ports;
        GridModel& grid = sheet_.grdForm();
        // Starts below the fixed rows, so titles are not read as ports. A text that is no number
        // would read as 0 and look like port 0.
        for (int r = grid.fixedRows(); r < grid.rows(); ++r)
            ports.push_back(grid.textMatrix(r, 0).toInt());
        return ports;
    }
    WindowlessSheet sheet_;
};

struct CardCase {
    const char* name;
    int key;
    int country;
    std::vector<int> listed;
};

TEST_F(PortRowsTest, TheCountryAndTheKeyDecideWhichCardsArePassedOver)
{
    const CardCase cases[] = {
        {"country 1 leaves out cards 50 and 51", 100, 1, {0, 48}},
        {"other countries leave out cards 48 and 49", 100, 0, {24, 48}},
        {"MMC 412 leaves out all four, for any country", 412, 1, {48}},
        {"MMC 412 in another country", 412, 5, {48}},
    };
    // One station in each of the three slots, so the ports listed tell which cards were passed
    // over. The numbers are 200, 224 and 248.
    for (int port : {0, 24, 48})
        addPort(port, kStation, QStringLiteral("2%1").arg(port, 2, 10, QLatin1Char('0')));
    for (const CardCase& c : cases) {
        setLineType(c.key, {kStation});
        gCountryId = uint8_t(c.country);
        // The cases share one grid, so each call has to clear the rows of the case before.
        CheckDeviceOfMmc(c.key, 0);
        EXPECT_EQ(listedPorts(), c.listed) << c.name;
    }
}

// A port the general rule passes over because the country does not use its card would take a
// number that no sheet shows: the sheet says which ports it left out and of which card type.
// Only ports the sheet would otherwise list count (numbered in the tenant, selected).
struct LeftOutCase {
    const char* name;
    int key;
    int country;
    int tenant;
    QString note;
};

TEST_F(PortRowsTest, TheSheetNamesThePortsItLeavesOutForTheCountry)
{
    // Neighbouring ports are joined and others are not: 24 and 25 give "24-25", while 0 and 2 stay
    // apart because port 1 has no number. For tenant 1 only ports 2 and 48 have numbers, so
    // country 14 names just port 2, and country 1 has nothing to name on card 50.
    const LeftOutCase cases[] = {
        {"country 1: the ports of card 50", 100, 1, 0, "Ports not listed, on cards of type 24SLI that this country does not use: 24-25."},
        {"another country: those of card 48", 100, 14, 0, "Ports not listed, on cards of type 16SLI that this country does not use: 0, 2."},
        {"a port without a number in the tenant is not named", 100, 14, 1, "Ports not listed, on cards of type 16SLI that this country does not use: 2."},
        {"MMC 412 leaves the four cards out by its own rule", 412, 1, 0, ""},
        {"no line card of the country's exclusion holds a numbered port", 100, 1, 1, ""},
    };
    addPort(0, kStation, QStringLiteral("200"));
    addPort(1, kStation, std::nullopt);
    addPort(2, kStation, QStringLiteral("202"), QStringLiteral("302"));
    addPort(24, kStation, QStringLiteral("224"));
    addPort(25, kStation, QStringLiteral("225"));
    addPort(48, kStation, QStringLiteral("248"), QStringLiteral("348"));
    for (const LeftOutCase& c : cases) {
        setLineType(c.key, {kStation});
        gCountryId = uint8_t(c.country);
        // The old text has to be cleared even when there is nothing to report, as the cases with
        // an empty note show.
        sheet_.setPortsLeftOutNote(QStringLiteral("stale"));
        CheckDeviceOfMmc(c.key, c.tenant);
        EXPECT_EQ(sheet_.portsLeftOutNote(), c.note) << c.name;
    }
    // Port 0 is on the same card as port 2 but was not selected, so it is no longer named. Port 48
    // is selected too, but the sheet lists it.
    gSelectedPorts = {2, 48};
    gCountryId = 14;
    CheckDeviceOfMmc(100, 0);
    EXPECT_EQ(sheet_.portsLeftOutNote(), QStringLiteral("Ports not listed, on cards of type 16SLI that this country does not use: 2."))
        << "only the selected ports";
    gSelectedPorts.clear();
}

TEST_F(PortRowsTest, RowsShowTheNumberOfTheSheetsTenantOnly)
{
    setLineType(100, {kStation});
    addPort(50, kStation, QStringLiteral(" 201"), QStringLiteral("301"));
    addPort(51, kStation, QStringLiteral("202"), std::nullopt);
    addPort(52, kStation, std::nullopt, QStringLiteral("303"));
    addPort(53, kStation, QStringLiteral("  "), QStringLiteral("  "));
    addPort(54, kTrunk, QStringLiteral("701"), QStringLiteral("701"));

    CheckDeviceOfMmc(100, 0);
    GridModel& grid = sheet_.grdForm();
    // Port 52 has a number for the other tenant only, port 53 has blanks, and port 54 is of a kind
    // the line type does not name.
    EXPECT_EQ(listedPorts(), (std::vector<int>{50, 51}));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("201")) << "numbers are trimmed";
    EXPECT_EQ(grid.rowHeight(1), 350);

    CheckDeviceOfMmc(100, 1);
    EXPECT_EQ(listedPorts(), (std::vector<int>{50, 52}));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("303"));
}

TEST_F(PortRowsTest, OnlyThePortsOfAPartialSelectionAreListedInPortOrder)
{
    setLineType(100, {kStation});
    for (int port = 50; port < 56; ++port)
        addPort(port, kStation, QString::number(200 + port));
    // The ports are given in falling order to show that the rows follow the port numbers and not
    // the order of choice.
    gSelectedPorts = {54, 51};
    CheckDeviceOfMmc(100, 0);
    EXPECT_EQ(listedPorts(), (std::vector<int>{51, 54}));
    // An empty selection means no restriction, not an empty sheet.
    gSelectedPorts.clear();
    CheckDeviceOfMmc(100, 0);
    EXPECT_EQ(listedPorts().size(), 6u);
}

TEST_F(PortRowsTest, WithoutALineTypeRowTheSheetKeepsItsFixedRowsOnly)
{
    GridModel& grid = sheet_.grdForm();
    // Two rows below the title stand for what an earlier layout left. They must go although there
    // is no kind to look for, and the title must stay.
    grid.setRows(3);
    grid.setTextMatrix(0, 1, QStringLiteral("title"));
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM LineType WHERE mmc_no = 100"));
    CheckDeviceOfMmc(100, 0);
    EXPECT_EQ(grid.rows(), grid.fixedRows());
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("title"));
}

TEST_F(PortRowsTest, Mmc849AlwaysStartsWithItsFixedRow)
{
    setLineType(849, {64});
    CheckDeviceOfMmc(849, 0);
    // The fixed row has port 0 and its own text, and is there even when no port of the kind
    // exists. Real ports follow it.
    ASSERT_EQ(listedPorts(), (std::vector<int>{0}));
    EXPECT_EQ(sheet_.grdForm().textMatrix(1, 1), QStringLiteral("YNT"));

    addPort(60, 64, QStringLiteral("260"));
    CheckDeviceOfMmc(849, 0);
    EXPECT_EQ(listedPorts(), (std::vector<int>{0, 60}));
}

TEST_F(PortRowsTest, PairsAreListedWhenEitherPortHasANumber)
{
    setLineType(425, {kTrunk});
    addPort(80, kTrunk, std::nullopt);
    addPort(81, kTrunk, QStringLiteral("702"));
    addPort(84, kTrunk, std::nullopt);
    addPort(85, kTrunk, std::nullopt);
    addPort(86, kTrunk, QStringLiteral("703"));   // no partner
    CheckDeviceOfMmc(425, 0);
    GridModel& grid = sheet_.grdForm();
    // 80 and 81 make a row because 81 has a number, and the first number stays empty. 84 and 85
    // have none between them, and 86 has a number but no second port.
    ASSERT_EQ(listedPorts(), (std::vector<int>{80}));
    EXPECT_EQ(grid.textMatrix(1, 1), QString());
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("702"));
}

TEST_F(PortRowsTest, APairKeepsItsRealSecondPortThroughASort)
{
    setLineType(427, {kTrunk});
    addPort(370, kTrunk, QStringLiteral("709"));
    addPort(372, kTrunk, QStringLiteral("702"));   // 371 is no trunk: the pair is 370 and 372
    addPort(380, kTrunk, QStringLiteral("703"));
    addPort(381, kTrunk, QStringLiteral("704"));
    CheckDeviceOfMmc(427, 0);
    GridModel& grid = sheet_.grdForm();
    ASSERT_EQ(listedPorts(), (std::vector<int>{370, 380}));
    grid.setColSort(1, int(SortOrder::TextAscending));
    grid.select(1, 1, 2, 1);
    // Sorting by the first number puts 703 before 709, so the row of port 380 moves above that of
    // port 370.
    grid.setSort(int(SortOrder::UseColSort));
    ASSERT_EQ(listedPorts(), (std::vector<int>{380, 370}));
    EXPECT_EQ(SecondPortOfPairRow(grid, 1), 381);
    // The second port has to move with its row and cannot be worked out as the first plus one,
    // which would give 371 here.
    EXPECT_EQ(SecondPortOfPairRow(grid, 2), 372);
    grid.setRows(4);
    EXPECT_THROW(SecondPortOfPairRow(grid, 3), IndexError) << "a row that was not laid out as a pair";
}

TEST_F(PortRowsTest, TheLineTableAddsItsPortsOfTheKindsAsked)
{
    for (const auto& [port, line] : std::vector<std::pair<int, int>>{{230, 3}, {228, 0}, {229, 4}, {231, 2}, {232, 3}})
        gDbConfig->execute(QStringLiteral("INSERT INTO 411 (port_no, line) VALUES (?, ?)"), {port, line});
    addPort(228, 72, QStringLiteral("801"));
    addPort(229, 72, QStringLiteral("802"));
    addPort(230, 72, QStringLiteral("803"));
    addPort(231, 72, std::nullopt, QStringLiteral("904"));
    addPort(232, 72, QStringLiteral("805"));
    GridModel& grid = sheet_.grdForm();
    AppendPortRowsOfLines(grid, {2, 3}, 0);
    EXPECT_EQ(listedPorts(), (std::vector<int>{230, 232})) << "in the table's order, numbered in the tenant";
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("803"));
    AppendPortRowsOfLines(grid, {0, 1, 2}, 1);
    EXPECT_EQ(listedPorts(), (std::vector<int>{230, 232, 231}));
}

TEST_F(PortRowsTest, Mmc846ListsPortsWithoutANumberToo)
{
    setLineType(846, {64});
    addPort(60, 64, std::nullopt);
    addPort(61, 64, QStringLiteral("261"));
    CheckDeviceOfMmc(846, 0);
    // Port 60 would be left out by the general rule, which wants a number in the tenant.
    EXPECT_EQ(listedPorts(), (std::vector<int>{60, 61}));
}

TEST_F(PortRowsTest, CardKindsOfTheTrunkAndMiscellaneousSheets)
{
    setCard(0, 3, 70);    // ports 72-95: E1
    setCard(0, 4, 67);    // ports 96-119: a modem card
    // The three MMCs get the same two device kinds, so the differences below come from the card a
    // port sits on.
    for (const int key : {414, 423, 748})
        setLineType(key, {kTrunk, 59});
    addPort(50, kTrunk, QStringLiteral("701"));
    addPort(72, kTrunk, QStringLiteral("702"));
    addPort(96, 59, QStringLiteral("703"));
    addPort(73, kTrunk, QStringLiteral("704"));
    CheckDeviceOfMmc(414, 0);
    // 414 leaves out the ports of the E1 card, 423 lists only those, and 748 lists only the port
    // on card 67.
    EXPECT_EQ(listedPorts(), (std::vector<int>{50, 96}));
    CheckDeviceOfMmc(423, 0);
    EXPECT_EQ(listedPorts(), (std::vector<int>{72, 73}));
    EXPECT_NE(sheet_.grdForm().rowHeight(1), 350) << "only the general rule sets the height";
    CheckDeviceOfMmc(748, 0);
    EXPECT_EQ(listedPorts(), (std::vector<int>{96}));
}

TEST_F(PortRowsTest, Mmc436NeedsACardThatCarriesTheTrunks)
{
    // Table 828 as a new file holds it, emptied: field 4 (3 x cabinet + 1) is cabinet 1's code.
    gDbConfig->execute(QStringLiteral("DELETE FROM 828"));
    // Only port 50 gets a row in table 402; port 51 is a numbered trunk without one and stays out
    // to the end.
    gDbConfig->execute(QStringLiteral("INSERT INTO 402 (port_no, type) VALUES (50, 2)"));
    setLineType(436, {kTrunk});
    addPort(50, kTrunk, QStringLiteral("701"));
    addPort(51, kTrunk, QStringLiteral("702"));
    CheckDeviceOfMmc(436, 0);
    EXPECT_TRUE(listedPorts().empty()) << "no card 38, 60 or 61";

    // A card of the right type is now in cabinet 1, but that alone is not enough: the cabinet's
    // field in 828 must hold 3, as the next steps show.
    setCard(1, 0, 61);
    gDbConfig->execute(QStringLiteral("INSERT INTO 828 (choice0, choice1, choice4) VALUES (0, 0, 2)"));
    CheckDeviceOfMmc(436, 0);
    EXPECT_TRUE(listedPorts().empty()) << "cabinet 1's field holds 2";
    gDbConfig->execute(QStringLiteral("UPDATE 828 SET choice4 = 3"));
    CheckDeviceOfMmc(436, 0);
    EXPECT_EQ(listedPorts(), (std::vector<int>{50}));
}

TEST_F(PortRowsTest, GroupSheetsShowAColumnPerPort)
{
    setLineType(601, {206});
    GridModel& grid = sheet_.grdForm();
    grid.setRows(2);
    grid.setFixedRows(2);
    addPort(432, 206, QStringLiteral("500"));
    addPort(433, 206, std::nullopt);
    addPort(434, 206, QStringLiteral("502"));
    CheckDeviceOfMmc(601, 0);
    // Port 433 has no number and gets no column, so port 434 moves up into the second one.
    ASSERT_EQ(grid.cols(), grid.fixedCols() + 2);
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("432"));
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("502"));
    EXPECT_EQ(grid.colWidth(1), 1600);
    EXPECT_EQ(grid.colAlignment(2), 4);
    // Row 0 holds the port numbers for the program and has no height, so the user sees only the
    // numbers in row 1.
    EXPECT_EQ(grid.rowHeight(0), 0);
}

TEST_F(PortRowsTest, Mmc324ShowsAColumnPerCallerIdCard)
{
    setLineType(324, {kTrunk});
    GridModel& grid = sheet_.grdForm();
    grid.setRows(2);
    grid.setFixedRows(2);
    setCard(0, 1, 59);
    setCard(1, 3, 72);
    setCard(1, 5, 59);
    setCard(1, 6, 59);   // slot 6 is not read
    CheckDeviceOfMmc(324, 0);
    // The cards are already in place, so this shows that cards alone give no columns.
    EXPECT_EQ(grid.cols(), grid.fixedCols()) << "no trunk port at all: no columns";

    // The port lies on slot 2, whose card is not one of those shown. It is enough that a trunk
    // exists.
    addPort(50, kTrunk, QStringLiteral("701"));
    CheckDeviceOfMmc(324, 0);
    // The columns stand for slot 1 of cabinet 0 and slots 3 and 5 of cabinet 1. Row 0 shows the
    // cabinet and row 1 the slot, both counted from 1, so cabinet 1, slot 3 reads "2" and "4".
    ASSERT_EQ(grid.cols(), grid.fixedCols() + 3);
    EXPECT_EQ(grid.textMatrix(0, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("2"));
    EXPECT_EQ(grid.textMatrix(0, 2), QStringLiteral("2"));
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("4"));
    EXPECT_EQ(grid.textMatrix(1, 3), QStringLiteral("6"));
}

} // namespace
