// The per-MMC editability rules and value lists on small sheets of their own: what a cell of
// each MMC allows, given the other cells, the link, the database version and the file.
#include "core/globals.h"
#include "core/port_lookup.h"
#include "mmc/mmc_groups.h"
#include "rules/cell_entry.h"
#include "rules_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

// Each test lays out a sheet, writes the rule rows it needs and asks through editable() or
// listOf() what a cell allows. Cell texts, country and version have to be set before the question,
// since the answer is worked out when the cell is entered or its edit begins.
class PerMmcRules : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        RegisterMmcGroups();   // an earlier test may have replaced some rules
    }
    // Whether the cell may be edited when it is entered.
    bool editable(int row, int col)
    {
        GridModel& grid = sheet.grdForm();
        // Leaving for (0, 0) first makes the next select a real change of cell. Without it, asking
        // twice about the same cell could return the earlier answer.
        grid.select(0, 0);
        grid.select(row, col);
        return grid.editable() == 2;
    }
    QString listOf(int row, int col)
    {
        GridModel& grid = sheet.grdForm();
        grid.select(row, col);
        bool cancel = false;
        // The hook is called directly, so the list can be read even where no editor would open.
        // The cancel flag is not looked at.
        grdForm_BeforeEdit(sheet, row, col, cancel);
        return grid.comboList();
    }
    void put(int row, int col, const QString& text) { sheet.grdForm().setTextMatrix(row, col, text); }
    void everyCellTyped(int mmc, int positions, int keying = 0)
    {
        // One digit 1 per position, counted from 0 and including the fixed columns: seven columns
        // take 1111111. The rule string then closes no cell, and what is still refused comes from
        // the MMC's own rule. Keying 1 reads the positions as rows.
        setRule(QStringLiteral("KeyPressEdit"), mmc, QString(positions, QLatin1Char('1')), {}, keying);
    }
};

TEST_F(PerMmcRules, TheNumberPlanTakesOnlyTheStationOfItsTenantsPorts)
{
    layout(724, 4, 7);
    everyCellTyped(724, 7);
    gDbConfig->execute(QStringLiteral("INSERT INTO 803 VALUES (0, 0, 5, 1)"));
    // Runs after the insert so that the port lookup knows port 5 as tenant 2's.
    GetPortTenant();
    put(1, 0, QStringLiteral("4"));    // tenant 1's port
    put(2, 0, QStringLiteral("5"));    // tenant 2's port
    put(3, 0, QStringLiteral("4"));
    // Row 3 has the same port as row 1, yet the 31 in column 1 closes both number columns.
    put(3, 1, QStringLiteral("31"));
    const struct {
        int row, col;
        bool editable;
    } cases[] = {
        {1, 5, true},
        {1, 6, false},
        {2, 5, false},
        {2, 6, true},
        {1, 4, false},
        {3, 5, false},
        {3, 6, false},
    };
    // Column 5 opens for a port of tenant 1 and column 6 for one of tenant 2, never both in one
    // row here.
    for (const auto& c : cases)
        EXPECT_EQ(editable(c.row, c.col), c.editable) << "row " << c.row << " column " << c.col;
}

TEST_F(PerMmcRules, TheTextBesideAStationCellIsTheStationsOwn)
{
    layout(306, 4, 4);
    everyCellTyped(306, 4);
    // Ports 0 and 1 are removed first so that the rows inserted below are the only ones for them.
    gDbConfig->execute(QStringLiteral("DELETE FROM 724 WHERE port_no < 2"));
    gDbConfig->execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (0, 1, '201', '')"));
    // A station without a number equals the empty station cell of row 3. That row must stay
    // editable all the same, so an empty text may not count as a found station.
    gDbConfig->execute(QStringLiteral("INSERT INTO 724 (port_no, Device, tenant1_no, tenant2_no) VALUES (1, 1, '', '')"));
    put(1, 2, QStringLiteral("201"));
    put(2, 2, QStringLiteral("999"));
    const struct {
        int row;
        bool editable;
    } cases[] = {{1, false}, {2, true}, {3, true}};
    for (const auto& c : cases)
        EXPECT_EQ(editable(c.row, 3), c.editable) << "row " << c.row;
}

TEST_F(PerMmcRules, GroupRow79FollowsTheVersionAndTheGroupKind)
{
    layout(601, 80, 3, 1, 1);
    clearRules(QStringLiteral("item_select"), 601);   // the group kinds below stand in for the shipped list
    addItemText(601, 0, QStringLiteral("T0"));
    addItemText(601, 3, QStringLiteral("T3"));
    addItemText(601, 5, QStringLiteral("T5"));
    // Without a rule row, the answer for row 79 is left to the MMC's own rule.
    clearRules(QStringLiteral("KeyPressEdit"), 601);
    // Kind T3 closes row 79 at version 264 but not at 259 or 262, while T0 and T5 leave it open at
    // 264 too.
    const struct {
        int version;
        QString kind;
        bool editable;
    } cases[] = {
        {262, "T3", true},
        {264, "T3", false},
        {264, "T0", true},
        {264, "T5", true},
        {259, "T3", true},
    };
    for (const auto& c : cases) {
        gDbVersion = c.version;
        // The kind is read from row 3 of the column being entered, so it is written before
        // editable() enters row 79.
        put(3, 1, c.kind);
        EXPECT_EQ(editable(79, 1), c.editable) << "version " << c.version << " kind " << c.kind.toStdString();
    }
}

TEST_F(PerMmcRules, SheetsOfThisGroupDecideByTheirOwnCells)
{
    layout(807, 12, 15, 2, 1);
    everyCellTyped(807, 13, 1);
    // The number in the heading decides for row 11: closed below 9, open below 10. Row 5 stays
    // open even below 9.
    put(0, 10, QStringLiteral("9"));
    put(0, 11, QStringLiteral("10"));
    EXPECT_FALSE(editable(11, 10));
    EXPECT_TRUE(editable(11, 11));
    EXPECT_TRUE(editable(5, 10));

    layout(816, 6, 4, 1, 2);
    everyCellTyped(816, 4);
    sheet.cboGroup().clear();
    sheet.cboGroup().addItem(QStringLiteral("Card Status"));
    sheet.cboGroup().addItem(QStringLiteral("Port Status"));
    // Cell (2, 2) is asked about twice with the same contents; only the chosen group differs.
    sheet.cboGroup().setText(QStringLiteral("Port Status"));
    EXPECT_FALSE(editable(2, 2));
    sheet.cboGroup().setText(QStringLiteral("Card Status"));
    EXPECT_TRUE(editable(2, 2));

    layout(763, 201, 6, 1, 1);
    everyCellTyped(763, 6);
    EXPECT_FALSE(editable(5, 3)) << "waits for column 1";
    put(5, 1, QStringLiteral("1"));
    EXPECT_TRUE(editable(5, 3));
    // Row 200 goes the other way from row 5: column 4 is open while column 1 is empty, and column
    // 3 is closed once column 1 is filled.
    EXPECT_TRUE(editable(200, 4));
    put(200, 1, QStringLiteral("1"));
    EXPECT_FALSE(editable(200, 3));
}

TEST_F(PerMmcRules, TheCardListFollowsTheCabinetAndTheRow)
{
    layout(806, 10, 4, 1, 1);
    sheet.grdToll().setCols(3);
    sheet.grdToll().setRows(1);
    sheet.grdToll().setFixedRows(1);
    // One digit per column, counted from 0, so column 1, the one listed here, has the 4 in the
    // middle.
    setRule(QStringLiteral("BeforeEdit"), 806, QStringLiteral("044"));
    const auto cards = [&](int cabinet, int row) {
        // The cabinet is read from this caption and has to be there before the list is built.
        sheet.lblIndex2().setCaption(QString::number(cabinet));
        return listOf(row, 1).split(QLatin1Char('|'));
    };
    const QStringList row3 = cards(1, 3);
    EXPECT_EQ(row3.value(0), QStringLiteral("NONE"));
    EXPECT_TRUE(row3.contains(QStringLiteral("8TRK")) && row3.contains(QStringLiteral("16SLI")));
    const QStringList row1 = cards(1, 1);
    EXPECT_FALSE(row1.contains(QStringLiteral("8TRK")));
    EXPECT_TRUE(row1.contains(QStringLiteral("16SLI")));
    EXPECT_EQ(cards(0, 7), (QStringList{"NONE", "MODEM-CARD", "VMAA"}));
    // Splitting an empty text gives one empty string, not an empty list, so this is how no cards
    // at all looks here.
    EXPECT_EQ(cards(0, 9), QStringList{QString()});
}

// The port sheets list the ports of cards 48 and 49 in country 1 only and those of cards 50 and
// 51 everywhere else; the card sheet offers each line card only where its ports are listed.
TEST_F(PerMmcRules, TheCardListOffersOnlyTheLineCardsWhosePortsTheCountryLists)
{
    struct Offer {
        int country;
        QStringList offered;
        QStringList notOffered;
    };
    // Country 0 is expected to behave like country 14: everything but country 1 gets the 24-port
    // cards.
    const Offer offers[] = {
        {1, {"16SLI", "16DLI"}, {"24SLI", "24DLI"}},
        {14, {"24SLI", "24DLI"}, {"16SLI", "16DLI"}},
        {0, {"24SLI", "24DLI"}, {"16SLI", "16DLI"}},
    };
    layout(806, 10, 4, 1, 1);
    sheet.grdToll().setCols(3);
    sheet.grdToll().setRows(1);
    sheet.grdToll().setFixedRows(1);
    setRule(QStringLiteral("BeforeEdit"), 806, QStringLiteral("044"));
    sheet.lblIndex2().setCaption(QStringLiteral("0"));
    for (const Offer& o : offers) {
        gCountryId = uint8_t(o.country);
        const QStringList cards = listOf(1, 1).split(QLatin1Char('|'));
        for (const QString& card : o.offered)
            EXPECT_TRUE(cards.contains(card)) << card.toStdString() << " in country " << o.country;
        for (const QString& card : o.notOffered)
            EXPECT_FALSE(cards.contains(card)) << card.toStdString() << " in country " << o.country;
    }
}

TEST_F(PerMmcRules, TheChannelListNamesTheChannelsInUse)
{
    layout(845, 60, 2, 1, 1);
    clearRules(QStringLiteral("BeforeEdit"), 845);
    clearRules(QStringLiteral("KeyPressEdit"), 845);
    // With no row for the channels the list still offers one entry, ending in 0.
    EXPECT_EQ(listOf(51, 1), QStringLiteral("NONE|USE CH 1: 0"));
    // 5 has two bits set, 0 and 2, and the list gets two channels, 13 and 15, ahead of the entry
    // that ends in 0.
    gDbConfig->execute(QStringLiteral("INSERT INTO 845 (item, wbs_no, data46, data47) VALUES (0, 0, 0, 5)"));
    EXPECT_EQ(listOf(51, 1), QStringLiteral("NONE|USE CH 1: 13|USE CH 2: 15|USE CH 3: 0"));
}

TEST_F(PerMmcRules, ListsThatDependOnTheFileAndTheCell)
{
    layout(121, 3, 3);
    setRule(QStringLiteral("BeforeEdit"), 121, QStringLiteral("004"));
    setRule(QStringLiteral("KeyPressEdit"), 121, QStringLiteral("001"));
    // Fourteen texts are stored and either country lists thirteen: country 21 leaves out T0,
    // country 0 leaves out T13.
    for (int id = 0; id <= 13; ++id)
        addItemText(121, id, QStringLiteral("T%1").arg(id));
    gCountryId = 21;
    EXPECT_EQ(listOf(1, 2).split(QLatin1Char('|')).size(), 13) << "T1 to T13, the leading | removed";
    gCountryId = 0;
    EXPECT_EQ(listOf(1, 2).split(QLatin1Char('|')).size(), 13) << "T0 to T12";

    layout(844, 3, 3);
    setRule(QStringLiteral("BeforeEdit"), 844, QStringLiteral("004"));
    setRule(QStringLiteral("KeyPressEdit"), 844, QStringLiteral("001"));
    // The phone types of the reference database (text 0 to 2).
    put(1, 0, QStringLiteral("331"));
    put(2, 0, QStringLiteral("332"));
    // The number in column 0 of the same row decides: 331 gets two phone types, 332 also the
    // conference phone.
    EXPECT_EQ(listOf(1, 2), QStringLiteral("Wireless IP Phone|Desk IP Phone"));
    EXPECT_EQ(listOf(2, 2), QStringLiteral("Wireless IP Phone|Desk IP Phone|Conference IP Phone"));

    layout(805, 80, 3, 1, 2);
    clearRules(QStringLiteral("BeforeEdit"), 805);
    EXPECT_TRUE(listOf(10, 2).startsWith(QLatin1Char('|'))) << "a row without a rule also takes a typed value";
    // Row 76 gets no list at all, unlike row 10, whose leading | allows typing beside the listed
    // values.
    EXPECT_EQ(listOf(76, 2), QString());
}

} // namespace
