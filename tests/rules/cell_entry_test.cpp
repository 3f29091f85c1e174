/*
 * Checks what the sheet does when a cell is entered and when its editor is about to open: the old
 * text it keeps, whether the cell is editable, which value list it offers and which keys open the
 * editor. Selecting a cell runs the entry step, which settles gOldCellText and the editable state;
 * grdForm_BeforeEdit then builds the list on top of that state. Tables come first and rules
 * registered per MMC can add to them or override them. Selection therefore has to precede the
 * list, and a changed rule shows only after a new selection.
 */
#include "platform/grid/grid_events.h"
#include "rules/cell_entry.h"
#include "rules/edit_state.h"
#include "rules/mmc_rules.h"
#include "rules_fixture.h"

using namespace q40;
using namespace q40::test;

namespace {

class CellEntryTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        layout(950, 4, 8);
        // Columns 2 to 7 get digit 1 and are editable; columns 0 and 1 get 0. Parameters are
        // numbered one above their column, hence 3 to 8.
        setRule(QStringLiteral("KeyPressEdit"), 950, QStringLiteral("00111111"),
                {{3, "9"}, {4, "9"}, {5, "9"}, {6, "9"}, {7, "9"}, {8, "9"}});
    }
    // The value list the cell offers when its editor opens.
    QString listOf(int row, int col)
    {
        GridModel& grid = sheet.grdForm();
        // Selecting first makes the cell editable by its rule; a read-only cell would get no list.
        grid.select(row, col);
        bool cancel = false;
        grdForm_BeforeEdit(sheet, row, col, cancel);
        EXPECT_FALSE(cancel);
        return grid.comboList();
    }
};

} // namespace

TEST_F(CellEntryTest, EnteringACellKeepsItsTrimmedTextAndAsksTheKeyPressRule)
{
    GridModel& grid = sheet.grdForm();
    grid.setTextMatrix(1, 2, QStringLiteral("  42 "));
    grid.select(1, 2);
    EXPECT_EQ(gOldCellText, QStringLiteral("42"));
    EXPECT_EQ(grid.editable(), 2);
    grid.select(1, 1);
    EXPECT_EQ(grid.editable(), 0) << "no digit for a fixed column";
    EXPECT_EQ(gOldCellText, QString());
    clearRules(QStringLiteral("KeyPressEdit"), 950);
    grid.select(1, 2);
    EXPECT_EQ(grid.editable(), 0) << "no rule row: not editable";
}

TEST_F(CellEntryTest, MmcEditabilityRuleRunsAfterTheTable)
{
    // The table has already made column 3 editable when this rule runs, so the 0 it sets is the
    // final word. Column 2 keeps the table's 2.
    setEditabilityRule(950, [](MmcEditability& call) {
        if (call.col == 3)
            call.grid.setEditable(0);
    });
    GridModel& grid = sheet.grdForm();
    grid.select(1, 2);
    EXPECT_EQ(grid.editable(), 2);
    grid.select(1, 3);
    EXPECT_EQ(grid.editable(), 0);
    setEditabilityRule(950, nullptr);

    // MMC 615 reaches its rule without a digit.
    layout(615, 40, 3, 1, 1);
    // With no row in the table, an editable cell can only come from the rule, which answers from
    // row 30 on.
    clearRules(QStringLiteral("KeyPressEdit"), 615);
    setEditabilityRule(615, [](MmcEditability& call) {
        if (call.row >= 30)
            call.grid.setEditable(2);
    });
    grid.select(29, 1);
    EXPECT_EQ(grid.editable(), 0);
    grid.select(30, 1);
    EXPECT_EQ(grid.editable(), 2);
    setEditabilityRule(615, nullptr);
}

TEST_F(CellEntryTest, ValueListsOfTheBeforeEditTable)
{
    for (int id = 0; id <= 5; ++id)
        if (id != 3)
            addItemText(950, id, QStringLiteral("T%1").arg(id));
    // A parameter holds two numbers of three digits. Digit 2 counts from the first to the second,
    // so 001012 gives 1 to 12; digit 3 looks up item texts by these numbers, so 000005 gives T0 to
    // T5 without the missing T3.
    setRule(QStringLiteral("BeforeEdit"), 950, QStringLiteral("00223340"),
            {{3, "001012"}, {4, "005003"}, {5, "000005"}, {6, "003003"}, {7, "0"}});
    EXPECT_EQ(listOf(1, 2), QStringLiteral("1|2|3|4|5|6|7|8|9|10|11|12"));
    EXPECT_EQ(listOf(1, 3), QString()) << "from 5 to 3";
    EXPECT_EQ(listOf(1, 4), QStringLiteral("T0|T1|T2|T4|T5")) << "no empty entries";
    EXPECT_EQ(listOf(1, 5), QString()) << "a range of missing texts";
    EXPECT_EQ(listOf(1, 7), QString());
}

TEST_F(CellEntryTest, MmcListLosesItsLeadingSeparatorOnlyThroughDigitFour)
{
    setRule(QStringLiteral("BeforeEdit"), 950, QStringLiteral("004"));
    // The rule returns the same kind of list in all three parts of this test. Only here does a
    // digit 4 stand in the table, and only here is the leading bar removed.
    setValueListRule(950, [](MmcValueList& call) { call.grid.setComboList(QStringLiteral("|A|B")); });
    EXPECT_EQ(listOf(1, 2), QStringLiteral("A|B"));
    setValueListRule(950, nullptr);

    layout(805, 12, 3, 1, 1);
    clearRules(QStringLiteral("BeforeEdit"), 805);
    // The cell has to be editable before any list is offered, so this rule sees to it whatever the
    // key press table says.
    setEditabilityRule(805, [](MmcEditability& call) { call.grid.setEditable(2); });
    setValueListRule(805, [](MmcValueList& call) { call.grid.setComboList(QStringLiteral("|X|Y")); });
    EXPECT_EQ(listOf(10, 1), QStringLiteral("|X|Y")) << "the user may type a value of their own";

    layout(601, 90, 3, 1, 1);
    clearRules(QStringLiteral("BeforeEdit"), 601);
    setEditabilityRule(601, [](MmcEditability& call) { call.grid.setEditable(2); });
    setValueListRule(601, [](MmcValueList& call) { call.grid.setComboList(QStringLiteral("|G")); });
    // The rule would give its list to any row, so the empty result shows that it is not asked
    // before row 78.
    EXPECT_EQ(listOf(77, 1), QString());
    EXPECT_EQ(listOf(78, 1), QStringLiteral("|G"));
    for (int mmc : {805, 601}) {
        setEditabilityRule(mmc, nullptr);
        setValueListRule(mmc, nullptr);
    }
}

TEST_F(CellEntryTest, FixedOrReadOnlyCellsGetNoList)
{
    // Column 1 has a list of its own in the table, so its empty result below comes from the column
    // being fixed.
    setRule(QStringLiteral("BeforeEdit"), 950, QStringLiteral("222"), {{1, "001003"}, {2, "001003"}, {3, "001003"}});
    GridModel& grid = sheet.grdForm();
    grid.select(1, 1);
    grid.setEditable(2);   // made editable by code
    bool cancel = false;
    // The handler is called directly because listOf() would select the cell again, and entering it
    // would undo the editable state just set.
    grdForm_BeforeEdit(sheet, 1, 1, cancel);
    EXPECT_EQ(grid.comboList(), QString());
    EXPECT_EQ(listOf(1, 2), QStringLiteral("1|2|3"));
    sheet.grdForm().setEditable(0);
    // The list 1|2|3 from the step before is still in the grid; a read-only cell must clear it,
    // not just leave it unbuilt.
    grdForm_BeforeEdit(sheet, 1, 2, cancel);
    EXPECT_EQ(grid.comboList(), QString());
}

TEST_F(CellEntryTest, KeysThatOpenTheEditor)
{
    GridModel& grid = sheet.grdForm();
    struct Case {
        int key;
        int shift;
        bool opens;
    };
    const Case cases[] = {
        {'A', 0, true},
        {'A', VbShift::Shift, false},
        {VbKey::Down, 0, false},
        {VbKey::Down, VbShift::Ctrl, true},
        {VbKey::Delete, 0, true},
    };
    for (const Case& c : cases) {
        grid.select(1, 2);
        int key = c.key;
        grdForm_KeyDown(sheet, key, c.shift);
        EXPECT_EQ(grid.isEditing(), c.opens) << c.key << "/" << c.shift;
        // An editor left open would make the next case look as if its key had opened it.
        grid.cancelEdit();
    }
    grid.select(1, 1);
    int key = 'A';
    grdForm_KeyDown(sheet, key, 0);
    EXPECT_FALSE(grid.isEditing()) << "not editable";
}

TEST_F(CellEntryTest, F1RunsHelpAndDoubleClickOpensAnEditableCell)
{
    GridModel& grid = sheet.grdForm();
    grid.select(1, 2);
    int key = VbKey::F1;
    grdForm_KeyDown(sheet, key, 0);
    EXPECT_EQ(sheet.commands, std::vector<int>{14});
    EXPECT_FALSE(grid.isEditing());
    // The cell is still selected and editable after F1, so the double click has only to open it.
    grid.userDblClick();
    EXPECT_TRUE(grid.isEditing());
}

TEST_F(CellEntryTest, CardSheetRemembersTheCardRowAndDisablesTheClipboard)
{
    layout(806, 10, 4, 1, 1);
    sheet.grdToll().setRows(3);
    sheet.grdToll().setCols(3);
    sheet.grdToll().setFixedRows(1);   // the port list's header row, as the layout draws it
    sheet.grdForm().select(4, 1);
    // The slot is one less than the selected row: row 4 gives 3. The port list is set up before
    // the selection because entering the cell already works with it.
    EXPECT_EQ(sheet.slot, 3);
    for (int button : {5, 6, 7})
        EXPECT_FALSE(sheet.tbrChild().buttonEnabled(button));
    EXPECT_EQ(sheet.grdToll().row(), 0);
}
