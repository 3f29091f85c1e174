#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "rules/edit_state.h"
#include "rules/line_type.h"
#include "rules/pick_list.h"
#include "rules_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

constexpr int kLineType = 9501;

// Station numbers by line type, with a pick list that records what it was offered and picks
// what the test says.
class LineTypeTest : public RulesTest {
protected:
    void SetUp() override
    {
        // The base class opens the databases first; the line type and stations below are rows
        // written into them.
        RulesTest::SetUp();
        layout(950, 4, 4);
        setLineType(kLineType, {5, 7});
        addStation(10, 5, QStringLiteral("201"), QStringLiteral("301"));
        addStation(11, 7, QStringLiteral("202"));
        addStation(12, 9, QStringLiteral("203"));    // another device kind
        addStation(13, 5, QStringLiteral("  "));    // no number in tenant 1
        // The answer travels through gPickedText. A test that leaves pick empty therefore plays a
        // user who dismisses the list.
        SetPickListWindow([this](const QStringList& items) {
            offered = items;
            ++shown;
            gPickedText = pick;
        });
        GridModel& grid = sheet.grdForm();
        // The text must be in the cell before it is selected. check() overwrites the cell later,
        // and the refusing tests still expect OLD to come back.
        grid.setTextMatrix(1, 2, QStringLiteral("OLD"));
        grid.select(1, 2);
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it has to go before the fixture is destroyed.
        SetPickListWindow(nullptr);
        RulesTest::TearDown();
    }
    // Checks the text typed into (1, 2) against the line type.
    bool check(int lineType, const QString& text, const QString& exclusions = QString(), int tenant = 0)
    {
        sheet.grdForm().setTextMatrix(1, 2, text);
        // Preset to true because the check reports a refusal by clearing the flag. The tenant
        // counts from 0: 0 compares with a station's first number (201 for port 10), 1 with its
        // second (301).
        gEditAccepted = true;
        CheckNumberByLineType(&sheet, lineType, tenant, text, exclusions);
        return gEditAccepted;
    }

    QStringList offered;
    int shown = 0;
    QString pick;
};

} // namespace

TEST_F(LineTypeTest, NumberOfAnAllowedDeviceIsAccepted)
{
    EXPECT_TRUE(check(kLineType, QStringLiteral("201")));
    EXPECT_TRUE(check(kLineType, QStringLiteral("202")));
    EXPECT_TRUE(check(kLineType, QStringLiteral("301"), QString(), 1));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(cell(1, 2), QStringLiteral("301"));
}

TEST_F(LineTypeTest, WrongNumberOffersTheValidOnesAndTakesTheChoice)
{
    pick = QStringLiteral("202");
    EXPECT_TRUE(check(kLineType, QStringLiteral("203")));
    EXPECT_EQ(shown, 1);
    // 203 is missing because device 9 is not in the line type, and port 13 because its number is
    // blank.
    EXPECT_EQ(offered, QStringList({"201", "202"}));
    EXPECT_EQ(cell(1, 2), QStringLiteral("202"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LineTypeTest, DismissedPickListBringsTheOldTextBack)
{
    EXPECT_FALSE(check(kLineType, QStringLiteral("999")));
    EXPECT_EQ(cell(1, 2), QStringLiteral("OLD"));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(LineTypeTest, NothingToOfferRefusesWithAMessage)
{
    setLineType(9502, {88});
    // 201 belongs to device 5 and no station has device 88, so there is nothing to list and a
    // message replaces the window.
    EXPECT_FALSE(check(9502, QStringLiteral("201")));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(messages(), QStringList{QStringLiteral("There is no valid value for this cell.|Input Error")});
    EXPECT_EQ(cell(1, 2), QStringLiteral("OLD"));
}

TEST_F(LineTypeTest, LineTypeWithoutRowAcceptsEverything)
{
    EXPECT_TRUE(check(9599, QStringLiteral("anything")));
    gCountryId = 5;   // the row applies to country 1 only
    // The country column holds one flag per country, counted from 0. In 01000... the flag at
    // position 1 is set and the one at position 5 is not, so for country 5 the row does not count
    // and even 999 passes.
    gDbSheetInfo->execute(QStringLiteral("UPDATE LineType SET country = ? WHERE mmc_no = ?"),
                          {QStringLiteral("01") + QString(62, QLatin1Char('0')), kLineType});
    EXPECT_TRUE(check(kLineType, QStringLiteral("999")));
    EXPECT_EQ(shown, 0);
}

TEST_F(LineTypeTest, ExcludedDevicesAreNeitherAcceptedNorOffered)
{
    // The exclusions are a comma-separated list of device kinds. Leaving out 5 removes 201 and
    // keeps 202 of device 7; with no pick set, the offer ends in a refusal.
    EXPECT_FALSE(check(kLineType, QStringLiteral("201"), QStringLiteral("5,92")));
    EXPECT_EQ(offered, QStringList{"202"});
}

TEST_F(LineTypeTest, QuoteInTheTextIsAnOrdinaryCharacter)
{
    // As part of an SQL condition this text would hold for every row and be accepted. One list and
    // a refusal show that it was compared as a plain value.
    EXPECT_FALSE(check(kLineType, QStringLiteral("201' or '1'='1")));
    EXPECT_EQ(shown, 1);
}

TEST_F(LineTypeTest, PortsOnLeftOutCardsAreAcceptedButNotOffered)
{
    // Port 30 lies in slot 1 of cabinet 0; a card of code 50 there is left out for country 1.
    addStation(30, 5, QStringLiteral("230"));
    gDbConfig->execute(QStringLiteral("UPDATE 806 SET card_id = 50 WHERE cabinet_no = 0 AND slot_no = 1"));
    EXPECT_TRUE(check(kLineType, QStringLiteral("230")));
    // An accepted number opens no list, so 999 is typed to get one. The same check is repeated
    // after the country changes, because the offer is built anew each time.
    EXPECT_FALSE(check(kLineType, QStringLiteral("999")));
    EXPECT_FALSE(offered.contains(QStringLiteral("230")));
    gCountryId = 2;
    EXPECT_FALSE(check(kLineType, QStringLiteral("999")));
    EXPECT_TRUE(offered.contains(QStringLiteral("230")));
}

TEST_F(LineTypeTest, PNumbersOfLineType607)
{
    setLineType(607, {5});
    // P is accepted in either case, but only with a number from 1 to 12 behind it.
    for (const char* text : {"P12", "p1", "P7"})
        EXPECT_TRUE(check(607, QString::fromLatin1(text))) << text;
    for (const char* text : {"P13", "P0", "P"})
        EXPECT_FALSE(check(607, QString::fromLatin1(text))) << text;
    EXPECT_EQ(offered.mid(0, 2), QStringList({"201", "P1"}));
    // Twelve P numbers plus station 201 make 13.
    EXPECT_EQ(offered.size(), 13);
}

TEST_F(LineTypeTest, LettersOfLineTypes732And714)
{
    setLineType(732, {5});
    setLineType(714, {5});
    // For 732 the letter may stand alone or be followed by another character, whereas 714 refuses
    // AB below.
    for (const char* text : {"b", "Cx", "D9", "P3"})
        EXPECT_TRUE(check(732, QString::fromLatin1(text))) << text;
    EXPECT_TRUE(check(714, QStringLiteral("a")));
    EXPECT_FALSE(check(714, QStringLiteral("AB")));
    // Only AB was refused, so this is the list for 714.
    EXPECT_EQ(offered, QStringList({"201", "B", "A", "D"}));
    // Device 208 is not among the devices of the line type; the station is accepted because of its
    // port.
    addStation(gExtraPickPort, 208, QStringLiteral("500"));
    EXPECT_TRUE(check(714, QStringLiteral("500")));
}

TEST_F(LineTypeTest, GroupsOfLineType224)
{
    setLineType(224, {5});
    // Group 3 is of type 8 and group 4 of type 1. Their stations sit at the base port plus the
    // group number, and only the one of the type 8 group, 603, is valid.
    addGroup(0, 3, 8);
    addGroup(0, 4, 1);
    addStation(gGroupPortBase1 + 3, 206, QStringLiteral("603"));
    addStation(gGroupPortBase1 + 4, 206, QStringLiteral("604"));
    EXPECT_TRUE(check(224, QStringLiteral("603")));
    EXPECT_FALSE(check(224, QStringLiteral("604")));
    EXPECT_EQ(offered, QStringList({"201", "603"}));
}

TEST_F(LineTypeTest, StationNumberListExpandsTheNumberRanges)
{
    auto range = [](int entry, int width) {
        gDbConfig->execute(QStringLiteral("INSERT INTO 824 (entry_no, wait_len, stn_disp) VALUES (?, ?, 1)"),
                           {entry, width});
    };
    // Each entry's number is filled up to its width. 5 with width 3 gives 500 to 599, 7 with width
    // 1 gives just 7, and 1234 is longer than its width of 3 and gives nothing: 100 + 1 = 101.
    addStation(gMmc824PortBase + 1, 209, QStringLiteral("5"));
    addStation(gMmc824PortBase + 2, 209, QStringLiteral("7"));
    addStation(gMmc824PortBase + 3, 209, QStringLiteral("1234"));
    range(1, 3);
    range(2, 1);
    range(3, 3);
    QStringList list;
    EXPECT_EQ(GetStationNumberList(list, 0), 101);
    EXPECT_EQ(list.first(), QStringLiteral("500"));
    EXPECT_EQ(list.at(99), QStringLiteral("599"));
    EXPECT_EQ(list.last(), QStringLiteral("7"));

    setLineType(6010, {88});
    // No station has device 88, so 542 can only come from the expanded range 500 to 599.
    EXPECT_TRUE(check(6010, QStringLiteral("542")));

    // More numbers than the list holds: none at all.
    for (int e = 4; e < 8; ++e) {
        addStation(gMmc824PortBase + e, 209, QString::number(e));
        // One digit widened to four gives 1000 numbers, so these four entries would add 4000 to
        // the 101 already there.
        range(e, 4);
    }
    EXPECT_EQ(GetStationNumberList(list, 0), 0);
}

TEST_F(LineTypeTest, DeviceListOfTheValueList)
{
    layout(224, 4, 4);
    setLineType(2241, {5, 7});
    SetComboListOfDevice(&sheet, 2241, 0);
    EXPECT_EQ(sheet.grdForm().comboList(), QStringLiteral("NONE|%1|201|202").arg(LoadTitleString(10001)));
    // The line type and its devices stay the same. Only the sheet's MMC changes, and with it the
    // title entry disappears.
    layout(308, 4, 4);
    sheet.grdForm().setComboList(QString());
    SetComboListOfDevice(&sheet, 2241, 0);
    EXPECT_EQ(sheet.grdForm().comboList(), QStringLiteral("NONE|201|202"));
    sheet.grdForm().setComboList(QString());
    SetComboListOfDevice(&sheet, kLineType, 1);
    EXPECT_EQ(sheet.grdForm().comboList(), QStringLiteral("|301"));
}

TEST_F(LineTypeTest, DeviceKindInColumn)
{
    layout(950, 5, 4);
    GridModel& grid = sheet.grdForm();
    grid.setTextMatrix(2, 2, QStringLiteral("201"));   // device 5
    // Rows 1 and 2 now hold different device kinds, 7 and 5, which the column does not allow. 204
    // is accepted further down because it is of device 5, like 201 in row 2.
    grid.setTextMatrix(1, 2, QStringLiteral("202"));   // device 7
    gOldCellText = QStringLiteral("OLD");
    gEditAccepted = true;
    CheckDeviceKindInColumn(&sheet, 1, 4, 1, 2);
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QStringLiteral("OLD"));
    EXPECT_EQ(messages(), QStringList{QStringLiteral("This value is already in use.|Input Error")});

    addStation(14, 5, QStringLiteral("204"));
    grid.setTextMatrix(1, 2, QStringLiteral("204"));
    gEditAccepted = true;
    CheckDeviceKindInColumn(&sheet, 1, 4, 1, 2);
    EXPECT_TRUE(gEditAccepted);

    grid.setTextMatrix(1, 2, QStringLiteral("999"));
    // The flag is still true from the accepted 204, so the refusal seen next comes from this call.
    CheckDeviceKindInColumn(&sheet, 1, 4, 1, 2);
    EXPECT_FALSE(gEditAccepted) << "a number no port has";
    EXPECT_EQ(cell(1, 2), QStringLiteral("999")) << "refused without touching the cell";
}

TEST_F(LineTypeTest, NumberKindText)
{
    // The test's own kind texts in place of the shipped list.
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM item_select WHERE mmc_no = 714"));
    gDbSheetInfo->execute(QStringLiteral("DELETE FROM item_select WHERE mmc_no = 426"));
    for (int id : {1, 8, 15, 12})
        addItemText(714, id, QStringLiteral("KIND%1").arg(id));
    addItemText(426, 8, QStringLiteral("DOOR"));
    // Device 202 leads to text 12, while 201 with device 5 leads to text 1.
    addStation(40, 202, QStringLiteral("240"));
    layout(714, 3, 4);
    GridModel& grid = sheet.grdForm();
    // D names its kind by text 8 unless the MMC's rule gives its own (714's gives 15).
    SetNumberKindText(&sheet, 714, QStringLiteral("d"), 1, 3);
    EXPECT_EQ(cell(1, 2), QStringLiteral("KIND8"));
    SetNumberKindText(&sheet, 714, QStringLiteral("d"), 1, 3, 15);
    EXPECT_EQ(cell(1, 2), QStringLiteral("KIND15"));
    SetNumberKindText(&sheet, 714, QStringLiteral("240"), 1, 3);
    EXPECT_EQ(cell(1, 2), QStringLiteral("KIND12"));
    SetNumberKindText(&sheet, 714, QStringLiteral("201"), 1, 3);
    EXPECT_EQ(cell(1, 2), QStringLiteral("KIND1"));
    // The number is put into its cell first, so that the test can see an unknown number clear both
    // the number and its kind.
    grid.setTextMatrix(1, 3, QStringLiteral("999"));
    SetNumberKindText(&sheet, 714, QStringLiteral("999"), 1, 3);
    EXPECT_EQ(cell(1, 2), QString());
    EXPECT_EQ(cell(1, 3), QString());
    SetNumberKindText(&sheet, 426, QStringLiteral("D"), 1, 3);
    EXPECT_EQ(cell(1, 2), QStringLiteral("DOOR"));
}
