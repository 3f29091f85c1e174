/*
 * Tests the grid's check boxes and cell buttons and the progress bar's range, on the models alone
 * without any widget. The grid fixture writes each event into a log, so tests can compare not only
 * the resulting state but also which events fired and in what order. Input goes in through the
 * calls that stand for the user, such as userClickCell and typeKey, while setters stand for
 * program code. Selecting a cell logs an event itself, so tests clear the log after it when only
 * later events matter.
 */
#include "platform/grid/control_models.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/grid_model.h"
#include <QStringList>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

using namespace q40;

namespace {

// An item list as the transfer and print-to-file windows lay it out: a title row, the entries'
// names and a check column, every event written down.
class GridCheckTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setRows(5);
        g.setCols(3);
        g.setFixedRows(1);
        g.setFixedCols(2);
        // The corners are first row, first column, last row, last column: rows 1 to 4 of column 2
        // get a box, the title row none.
        g.setCellChecked(1, 2, 4, 2, CheckState::Unchecked);
        auto& e = g.events();
        e.enterCell = [this] { log << QStringLiteral("enter(%1,%2)").arg(g.row()).arg(g.col()); };
        e.beforeEdit = [this](int r, int c, bool& cancel) {
            log << QStringLiteral("before(%1,%2)").arg(r).arg(c);
            cancel = cancelEdit;
            // Chosen anew for each cell, and set to empty when no button is wanted, so that a
            // "..." from the cell before does not stay.
            g.setComboList(g.textMatrix(r, c) == QLatin1String("Not Same") ? QStringLiteral("...") : QString());
        };
        // Logs the state as the handler finds it, which lets the tests check that the box has
        // already changed when after-edit fires.
        e.afterEdit = [this](int r, int c) { log << QStringLiteral("after(%1,%2) %3").arg(r).arg(c).arg(int(g.cellCheckedAt(r, c))); };
        e.keyPressEdit = [this](int, int, int& key) { log << QStringLiteral("key(%1)").arg(key); };
        e.cellButtonClick = [this](int r, int c) { log << QStringLiteral("button(%1,%2)").arg(r).arg(c); };
    }

    GridModel g;
    QStringList log;
    bool cancelEdit = false;
};

enum class Input { Click,
                   Space,
                   OtherKey,
                   EditCell };

// One input on one box. fires matters when the state stays the same: it then tells whether
// before-edit was still asked, as it is for a cancelled edit.
struct ToggleCase {
    const char* name;
    CheckState from;
    Input input;
    EditMode editable;
    bool cancel;
    CheckState to;
    bool fires;   // before-edit and after-edit
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToggleCase; failures then show the case's name instead of raw bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class CheckToggles : public GridCheckTest, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(CheckToggles, TheUsersInputCyclesTheBoxThroughTheEditEvents)
{
    const ToggleCase& c = GetParam();
    g.setEditable(int(c.editable));
    g.setCellChecked(2, 2, 2, 2, c.from);
    // Comes before log.clear() because entering the cell is logged too.
    g.select(2, 2);
    cancelEdit = c.cancel;
    log.clear();
    switch (c.input) {
    case Input::Click: g.userClickCell(); break;
    case Input::Space: g.typeKey(' '); break;
    case Input::OtherKey: g.typeKey('a'); break;
    case Input::EditCell: g.editCell(); break;
    }
    EXPECT_EQ(g.cellCheckedAt(2, 2), c.to);
    EXPECT_FALSE(g.isEditing()) << "a check box opens no text editor";
    // A change must log before-edit and then after-edit with the new state. Without a change
    // after-edit must be missing, and before-edit appears only if the case says so.
    const QStringList events = c.to != c.from
                                   ? QStringList{"before(2,2)", QStringLiteral("after(2,2) %1").arg(int(c.to))}
                                   : (c.fires ? QStringList{"before(2,2)"} : QStringList{});
    EXPECT_EQ(log, events);
    EXPECT_EQ(g.cellCheckedAt(3, 2), CheckState::Unchecked) << "only the current cell";
}

// A click or a space turns Unchecked into Checked, Checked into Unchecked and Grayed into Checked,
// so the user cannot bring grey back. Clicks need KeyboardMouse, a space works with Keyboard as
// well, and editCell() called by code toggles even with EditMode::None. A cell without a box stays
// without one and fires nothing.
INSTANTIATE_TEST_SUITE_P(
    GridCheck, CheckToggles,
    ::testing::Values(
        ToggleCase{"ClickChecks", CheckState::Unchecked, Input::Click, EditMode::KeyboardMouse, false, CheckState::Checked, true},
        ToggleCase{"ClickUnchecks", CheckState::Checked, Input::Click, EditMode::KeyboardMouse, false, CheckState::Unchecked, true},
        ToggleCase{"ClickDecidesGrey", CheckState::Grayed, Input::Click, EditMode::KeyboardMouse, false, CheckState::Checked, true},
        ToggleCase{"SpaceChecks", CheckState::Unchecked, Input::Space, EditMode::Keyboard, false, CheckState::Checked, true},
        ToggleCase{"SpaceUnchecks", CheckState::Checked, Input::Space, EditMode::KeyboardMouse, false, CheckState::Unchecked, true},
        ToggleCase{"SpaceDecidesGrey", CheckState::Grayed, Input::Space, EditMode::Keyboard, false, CheckState::Checked, true},
        ToggleCase{"EditCellToggles", CheckState::Checked, Input::EditCell, EditMode::None, false, CheckState::Unchecked, true},
        ToggleCase{"ClickNeedsMouseEditing", CheckState::Unchecked, Input::Click, EditMode::Keyboard, false, CheckState::Unchecked, false},
        ToggleCase{"SpaceNeedsAnEditableGrid", CheckState::Checked, Input::Space, EditMode::None, false, CheckState::Checked, false},
        ToggleCase{"OtherKeysAreSwallowed", CheckState::Unchecked, Input::OtherKey, EditMode::KeyboardMouse, false, CheckState::Unchecked, false},
        ToggleCase{"BeforeEditCancels", CheckState::Unchecked, Input::Click, EditMode::KeyboardMouse, true, CheckState::Unchecked, true},
        ToggleCase{"NoBoxNothingToToggle", CheckState::None, Input::Click, EditMode::KeyboardMouse, false, CheckState::None, false}),
    [](const ::testing::TestParamInfo<ToggleCase>& info) { return std::string(info.param.name); });

TEST_F(GridCheckTest, ADoubleClickTogglesOnceMoreEvenWhenItsHandlerEditsTheCell)
{
    g.setEditable(int(EditMode::KeyboardMouse));
    g.select(1, 2);
    g.userClickCell();   // the double click's first press
    ASSERT_EQ(g.cellCheckedAt(1, 2), CheckState::Checked);
    g.userDblClick();
    EXPECT_EQ(g.cellCheckedAt(1, 2), CheckState::Unchecked);

    // With this handler two things ask for a toggle on the double click, yet only one may count:
    // the click checks the box and the double click unchecks it. Two toggles would leave it
    // Checked.
    g.events().dblClick = [this] { g.editCell(); };   // as the item lists' handlers do
    g.userClickCell();
    g.userDblClick();
    EXPECT_EQ(g.cellCheckedAt(1, 2), CheckState::Unchecked);
}

TEST_F(GridCheckTest, BoxesAreContentSetByCodeWithoutEvents)
{
    log.clear();
    g.select(1, 2, 3, 2);
    log.clear();
    // With Repeat the next call fills the whole selection, rows 1 to 3; Single then limits the
    // following one to the current cell, row 4.
    g.setFillStyle(int(FillStyle::Repeat));
    g.setCellChecked(CheckState::Checked);
    g.setFillStyle(int(FillStyle::Single));
    g.select(4, 2);
    g.setCellChecked(CheckState::Grayed);
    EXPECT_EQ(g.cellChecked(), CheckState::Grayed);
    EXPECT_EQ(log, QStringList({"enter(4,2)"})) << "setting boxes fires nothing";
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(g.cellCheckedAt(r, 2), CheckState::Checked) << r;

    // A sort moves a box with its row; Clear keeps it with the formats or drops it with the data.
    for (int r = 1; r <= 4; ++r)
        g.setTextMatrix(r, 1, QString::number(5 - r));
    // The selection gives both the sort column and the rows. Rows 1 to 4 hold "4", "3", "2", "1",
    // so sorting reverses them and the grey box of row 4 arrives in row 1.
    g.select(1, 1, 4, 1);
    g.setSort(int(SortOrder::GenericAscending));
    EXPECT_EQ(g.cellCheckedAt(1, 2), CheckState::Grayed);
    EXPECT_EQ(g.cellCheckedAt(4, 2), CheckState::Checked);
    g.clear(ClearWhere::Everything, ClearWhat::Formatting);
    EXPECT_EQ(g.cellCheckedAt(1, 2), CheckState::Grayed);
    g.clear(ClearWhere::Scrollable);
    EXPECT_EQ(g.cellCheckedAt(1, 2), CheckState::None);
    // The added row 5 starts without a box; nothing is inherited from the rows above.
    g.setRows(6);
    EXPECT_EQ(g.cellCheckedAt(5, 2), CheckState::None);

    // Row 9 lies outside the six rows and 7 is no check state; both are refused with an exception
    // instead of being clipped.
    EXPECT_THROW(g.setCellChecked(1, 2, 9, 2, CheckState::Checked), ControlError);
    EXPECT_THROW(g.setCellChecked(1, 2, 1, 2, CheckState(7)), ControlError);
}

TEST_F(GridCheckTest, TheCellButtonShowsWhereBeforeEditAsksForItAndFiresItsEvent)
{
    g.setTextMatrix(1, 1, QStringLiteral("Same"));
    g.setTextMatrix(2, 1, QStringLiteral("Not Same"));
    // Column 1 was a fixed column in the fixture; freeing it makes its cells ordinary ones that
    // can be edited.
    g.setFixedCols(0);
    g.setEditable(int(EditMode::KeyboardMouse));

    // While the editor is open on the cell.
    g.select(2, 1);
    EXPECT_FALSE(g.currentCellHasButton()) << "not asked before the edit unless the grid shows buttons";
    // Starting the edit fires before-edit, whose handler sets the "..." that makes the button
    // appear.
    g.editCell();
    ASSERT_TRUE(g.isEditing());
    EXPECT_TRUE(g.comboItems().isEmpty()) << "\"...\" is a button, not a list";
    EXPECT_TRUE(g.currentCellHasButton());
    log.clear();
    g.userCellButtonClick();
    EXPECT_EQ(log, QStringList({"button(2,1)"}));
    g.cancelEdit();

    // Shown on the current cell as soon as it is entered.
    g.setCellButtonsShown(true);
    log.clear();
    g.userMoveCursor(1, 1);
    EXPECT_FALSE(g.currentCellHasButton());
    // Cell (1,1) holds "Same" and has no button, so this click must leave no entry in the log
    // compared below.
    g.userCellButtonClick();
    g.userMoveCursor(2, 1);
    EXPECT_TRUE(g.currentCellHasButton());
    g.userCellButtonClick();
    EXPECT_EQ(log, QStringList({"enter(1,1)", "before(1,1)", "enter(2,1)", "before(2,1)", "button(2,1)"}));
    g.setEditable(int(EditMode::None));
    EXPECT_FALSE(g.currentCellHasButton()) << "a grid that cannot be edited shows none";
    g.setEditable(int(EditMode::KeyboardMouse));
    cancelEdit = true;
    g.select(2, 1);
    EXPECT_FALSE(g.currentCellHasButton()) << "a cancelled before-edit gives no button";
}

TEST(ProgressBarModel, ValueStaysBetweenMinAndMax)
{
    ProgressBarModel bar;
    int changes = 0;
    // Counts the notifications: setMax and the two setValue calls below make the expected three.
    QObject::connect(&bar, &ProgressBarModel::changed, [&] { ++changes; });
    EXPECT_EQ(bar.min(), 0);
    EXPECT_EQ(bar.max(), 100);
    EXPECT_TRUE(bar.visible());

    // A program file of 1,024 bytes: two steps, half-way after the block.
    bar.setMax(2);
    bar.setValue(1);
    EXPECT_DOUBLE_EQ(bar.fraction(), 0.5);
    // 700 of 1,024 bytes on a scale of 2 gives about 1.37, a fraction of about 0.68.
    bar.setValue(2 * 700.0 / 1024);
    EXPECT_NEAR(bar.fraction(), 0.68, 0.01);
    EXPECT_EQ(changes, 3);

    struct Refused {
        const char* what;
        std::function<void()> set;
    };
    // Each attempt must leave Max at 2 and the value at about 1.37. Min and Max may not meet, so
    // an empty range is refused too. NaN needs a case of its own because it compares false with
    // every limit and would slip through a plain "too small or too large" check.
    const Refused refused[] = {
        {"above Max", [&] { bar.setValue(2.5); }},
        {"below Min", [&] { bar.setValue(-1); }},
        {"Max at Min", [&] { bar.setMax(0); }},
        {"Min at Max", [&] { bar.setMin(2); }},
        {"not a number", [&] { bar.setValue(std::nan("")); }},
        {"empty range", [&] { bar.setRange(5, 5); }},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.what);
        try {
            r.set();
            ADD_FAILURE() << "accepted";
        } catch (const ControlError& e) {
            EXPECT_EQ(e.code(), ControlErrorCode::InvalidPropertyValue);
        }
        EXPECT_EQ(bar.max(), 2);
        EXPECT_NEAR(bar.value(), 1.37, 0.01);
    }

    bar.setMax(1);   // a smaller range takes the value with it
    EXPECT_EQ(bar.value(), 1);
    // Both limits move in one call, since raising Min to 200 alone would put it above the Max of
    // 1. The value 1 lies below the new range and is lifted to 200.
    bar.setRange(200, 300);
    EXPECT_EQ(bar.value(), 200);
    bar.setVisible(false);
    EXPECT_FALSE(bar.visible());
}

} // namespace
