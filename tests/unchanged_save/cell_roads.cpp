#include "unchanged_save/cell_roads.h"
#include "common/sheet_test_support.h"
#include "platform/clipboard.h"
#include "platform/grid/grid_types.h"
#include "platform/ui/grid_view.h"
#include "sheet/sheet_window.h"
#include "sheet/ui/frm_child.h"
#include "sheet/ui/sheet_toolbar.h"
#include <QAction>
#include <QTest>

namespace q40::test {

namespace {

// Brings the cell into view and clicks into it; false when the click did not land on it (a
// merged block), or the cell is a check box, which a click would toggle (no sheet has one).
bool clickInto(GridView& view, int row, int col)
{
    GridModel& grid = *view.model();
    if (grid.isEditing())
        grid.cancelEdit();
    if (grid.cellCheckedAt(row, col) != CheckState::None)
        return false;
    grid.showCell(row, col);
    SettleEvents();
    const QRect rect = view.cellRect(row, col);
    if (rect.isEmpty())
        return false;
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, rect.center());
    SettleEvents();
    return grid.row() == row && grid.col() == col;
}

bool editable(const GridView& view)
{
    return view.model()->editable() == int(EditMode::KeyboardMouse);
}

// Chooses the entry in the closed list as the keys do: Home to the first, Down to the entry.
bool chooseEntry(GridView& view, const QString& text)
{
    GridModel& grid = *view.model();
    const int index = int(grid.comboItems().indexOf(text));
    if (index < 0)
        return false;
    QTest::keyClick(&view, Qt::Key_Home);
    for (int i = 0; i < index; ++i)
        QTest::keyClick(&view, Qt::Key_Down);
    return grid.isEditing() && grid.editText() == text;
}

// Backspace takes the whole old text (it opens selected), then the text is typed: where the
// typing rules refuse a key the editor does not hold the text.
bool typeOver(GridView& view, const QString& text)
{
    QTest::keyClick(&view, Qt::Key_Backspace);
    QTest::keyClicks(&view, text);
    return view.model()->isEditing() && view.model()->editText() == text;
}

} // namespace

RoadOutcome TypeIntoCell(GridView& view, int row, int col, const QString& text)
{
    if (!clickInto(view, row, col) || !editable(view))
        return RoadOutcome::NotEditable;
    GridModel& grid = *view.model();
    QTest::keyClick(&view, Qt::Key_F2);
    if (!grid.isEditing())
        return RoadOutcome::NotEditable;   // a check box toggles instead of opening an editor
    const bool choice = !grid.comboItems().isEmpty() && !grid.comboAllowsTyping();
    if (!(choice ? chooseEntry(view, text) : typeOver(view, text))) {
        QTest::keyClick(&view, Qt::Key_Escape);
        SettleEvents();
        return RoadOutcome::Refused;
    }
    QTest::keyClick(&view, Qt::Key_Return);
    SettleEvents();
    return RoadOutcome::Entered;
}

RoadOutcome PasteIntoCell(FrmChild& sheet, GridView& view, int row, int col, const QString& text)
{
    if (!clickInto(view, row, col) || !editable(view))
        return RoadOutcome::NotEditable;
    if (text.isEmpty())
        return RoadOutcome::Refused;
    clipboard().setText(text);
    auto* toolbar = sheet.findChild<SheetToolbar*>();
    if (!toolbar || !toolbar->button(SheetButton::Paste) || !toolbar->button(SheetButton::Paste)->isEnabled())
        return RoadOutcome::NotEditable;
    toolbar->button(SheetButton::Paste)->trigger();
    SettleEvents();
    return RoadOutcome::Entered;
}

} // namespace q40::test
