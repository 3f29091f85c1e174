// The per-MMC after-edit rules of the 200 group: station pairs (MMC 217), a key that clears its
// row (MMC 219) and associates of type 5 (MMC 222), driven through the after-edit event.
#include "core/globals.h"
#include "core/lang.h"
#include "mmc_rules_fixture.h"
#include "rules/edit_state.h"

using namespace q40;
using namespace q40::test;

namespace {

// The device of every station these tests add; 217 and 222 look the stations up by number.
constexpr int kStationDevice = 1;
constexpr VbColor kWhite = 0xFFFFFF;
constexpr VbColor kGrey = 0xC0C0C0;

// Stations 201, 202 and 203 sit on ports 10, 11 and 12. Tests type the number into a cell but give
// the port to addStationType, so the two sets must stay in step.
class Group200RulesTest : public MmcRulesTest {
protected:
    void SetUp() override
    {
        // Goes first, since it creates the configuration database that the stations are inserted
        // into.
        MmcRulesTest::SetUp();
        addStation(10, kStationDevice, QStringLiteral("201"));
        addStation(11, kStationDevice, QStringLiteral("202"));
        addStation(12, kStationDevice, QStringLiteral("203"));
    }
    // MMC 217 with the rows of stations 201, 202 and 203.
    void layoutPairs()
    {
        // The digit's position is the column counted from 0, so "002" puts the rule on column 2,
        // the cell the tests edit.
        setRule(QStringLiteral("KeyPressEdit"), 217, QStringLiteral("002"));
        layout(217, 4, 4);
        for (int r = 1; r <= 3; ++r)
            put(r, 1, QString::number(200 + r));
    }
    VbColor colourOf(int row, int col) { return sheet.grdForm().cellBackColorAt(row, col); }
};

} // namespace

TEST_F(Group200RulesTest, PairWithItselfIsRefused)
{
    layoutPairs();
    // Row 1 is station 201, so typing 201 pairs it with itself. The earlier 203 has to come back
    // and the sheet must not count as changed.
    put(1, 2, QStringLiteral("203"));
    edit(1, 2, QStringLiteral("201"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QStringLiteral("203"));
    EXPECT_EQ(messages(), QStringList{LoadTitleString(2036) + QLatin1Char('|') + LoadTitleString(2024)});
    EXPECT_FALSE(sheet.sheetChanged());
}

TEST_F(Group200RulesTest, NewPairUndoesOlderPairsAndShowsOnThePartnersRow)
{
    layoutPairs();
    // 203 was paired with 202, and the pair was shown on 202's row.
    put(3, 2, QStringLiteral("202"));
    // Row 2 is laid out as the display side of the pair entered on row 3: partner, "v" in column 3
    // and grey. put() runs no rule, so this state stands as written.
    put(2, 2, QStringLiteral("203"));
    put(2, 3, QStringLiteral("v"));
    sheet.grdForm().setCellBackColor(2, 2, 2, 2, kGrey);

    // Station 201 takes 202 away from 203. Row 3 is emptied, row 2 changes from 203 to 201 and
    // keeps its mark and colour, and row 1, where the pair was entered, stays unmarked and white.
    edit(1, 2, QStringLiteral("202"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet.sheetChanged());
    // 203 lost its partner.
    EXPECT_EQ(cell(3, 2), QString());
    EXPECT_EQ(cell(3, 3), QString());
    EXPECT_EQ(colourOf(3, 2), kWhite);
    // 202 shows the new pair, entered on 201's row.
    EXPECT_EQ(cell(2, 2), QStringLiteral("201"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("v"));
    EXPECT_EQ(colourOf(2, 2), kGrey);
    EXPECT_EQ(cell(1, 2), QStringLiteral("202"));
    EXPECT_EQ(cell(1, 3), QString());
    EXPECT_EQ(colourOf(1, 2), kWhite);
    // The rule writes to other rows, yet the current cell must still be the edited one afterwards.
    EXPECT_EQ(sheet.grdForm().row(), 1);
    EXPECT_EQ(sheet.grdForm().col(), 2);
}

TEST_F(Group200RulesTest, PartnerOfAnotherRowsPartnerIsUnpairedToo)
{
    layoutPairs();
    // Here the old pair names the edited station and not the new partner, so rows holding 201 must
    // be searched as well as rows holding 202.
    put(3, 2, QStringLiteral("201"));   // 203 was paired with 201, the row now being edited
    edit(1, 2, QStringLiteral("202"));
    EXPECT_EQ(cell(3, 2), QString());
    EXPECT_EQ(cell(2, 2), QStringLiteral("201"));
}

TEST_F(Group200RulesTest, ChangedKeyClearsItsRow)
{
    setRule(QStringLiteral("KeyPressEdit"), 219, QStringLiteral("1"));
    // Three fixed rows make row 3 the first one that can be edited, and no fixed columns leave the
    // key in column 0 open to editing.
    layout(219, 5, 6, 3, 0);
    GridModel& grid = sheet.grdForm();
    for (int c = 0; c < 6; ++c)
        put(3, c, QStringLiteral("K%1").arg(c));
    grid.setCellBackColor(3, 4, 3, 4, kGrey);
    put(4, 1, QStringLiteral("OTHER ROW"));

    edit(3, 0, QStringLiteral("K0"));   // the same key: the event does not call the rule
    EXPECT_EQ(cell(3, 1), QStringLiteral("K1"));

    edit(3, 0, QStringLiteral("NEW"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(3, 0), QStringLiteral("NEW"));
    // Starts at 1 because the new key itself stays.
    for (int c = 1; c < 6; ++c)
        EXPECT_EQ(cell(3, c), QString()) << c;
    EXPECT_FALSE(grid.hasCellBackColor(3, 4)) << "formatting goes too";
    EXPECT_EQ(cell(4, 1), QStringLiteral("OTHER ROW"));
    EXPECT_EQ(grid.row(), 3);
    EXPECT_EQ(grid.col(), 0);
}

class AssociateTest : public Group200RulesTest {
protected:
    void SetUp() override
    {
        Group200RulesTest::SetUp();
        setRule(QStringLiteral("KeyPressEdit"), 222, QStringLiteral("002"));
        // With the two fixed columns of the default layout, column 2 is the only one left to edit.
        layout(222, 4, 3);
    }
};

TEST_F(AssociateTest, StationOfTypeFiveIsTakenOnce)
{
    addStationType(12, 3);
    addStationType(11, 5);
    addStationType(10, 5);
    edit(1, 2, QStringLiteral("201"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(pickListShown, 0);
    // Row 1 already holds 201, so its type no longer helps: the cell goes back to empty and one
    // message is shown.
    edit(2, 2, QStringLiteral("201"));
    EXPECT_FALSE(gEditAccepted) << "already in the column";
    EXPECT_EQ(cell(2, 2), QString());
    EXPECT_EQ(messages().size(), 1);
}

TEST_F(AssociateTest, OtherStationOpensThePickListOfTypeFiveStations)
{
    // The ports are added from high to low, so the expected order 201, 202 cannot come from the
    // order of insertion.
    addStationType(12, 3);
    addStationType(11, 5);
    addStationType(10, 5);
    put(1, 2, QStringLiteral("202"));
    // An empty pick stands for closing the list without a choice. Station 203 has type 3, so the
    // list opens, and the cell then returns to 202 without a message.
    pick.clear();
    edit(1, 2, QStringLiteral("203"));
    EXPECT_EQ(offered, (QStringList{QStringLiteral("201"), QStringLiteral("202")})) << "in port order";
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QStringLiteral("202"));
    EXPECT_TRUE(messages().isEmpty());

    // The picked number replaces the typed one, so the edit is accepted with 201 in the cell and
    // not 203.
    pick = QStringLiteral("201");
    edit(1, 2, QStringLiteral("203"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QStringLiteral("201"));
}

TEST_F(AssociateTest, WithoutStationsOfTypeFiveNothingCanBeChosen)
{
    // The only typed station has type 3, so there is nothing to offer: a message takes the place
    // of the pick list.
    addStationType(12, 3);
    edit(1, 2, QStringLiteral("203"));
    EXPECT_EQ(pickListShown, 0);
    EXPECT_FALSE(gEditAccepted);
    EXPECT_EQ(cell(1, 2), QString());
    EXPECT_EQ(messages(), QStringList{LoadTitleString(2023) + QLatin1Char('|') + LoadTitleString(2024)});
}
