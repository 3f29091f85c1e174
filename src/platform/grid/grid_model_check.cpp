// Check-box cells and the cell button of the grid model.
#include "platform/grid/grid_error.h"
#include "platform/grid/grid_model.h"
#include <algorithm>

namespace q40 {

namespace {

void checkState(CheckState state)
{
    // The range test relies on the states being numbered without a break from None to Grayed; a
    // state added outside those two ends would be rejected here.
    if (state < CheckState::None || state > CheckState::Grayed)
        throw ControlError(ControlErrorCode::InvalidPropertyValue,
                           QStringLiteral("Invalid value %1 for CellChecked").arg(int(state)));
}

} // namespace

// ---------------------------------------------------------------- check boxes

CheckState GridModel::cellChecked() const
{
    return cellCheckedAt(row_, col_);
}

CheckState GridModel::cellCheckedAt(int row, int col) const
{
    checkRow(row, "CellChecked");
    checkCol(col, "CellChecked");
    return rows_[size_t(row)].cells[size_t(col)].check;
}

void GridModel::setCellChecked(CheckState state)
{
    checkRow(row_, "CellChecked");
    checkCol(col_, "CellChecked");
    // With the single fill style only the cursor cell changes, however large the selection is; any
    // other style fills the whole selection.
    if (fillStyle_ == FillStyle::Single) {
        setCellChecked(row_, col_, row_, col_, state);
        return;
    }
    const CellRange sel = getSelection();
    setCellChecked(sel.top, sel.left, sel.bottom, sel.right, state);
}

void GridModel::setCellChecked(int row1, int col1, int row2, int col2, CheckState state)
{
    // Everything is checked before the first write, so a bad corner or state throws with no cell
    // changed.
    checkRow(row1, "Cell");
    checkRow(row2, "Cell");
    checkCol(col1, "Cell");
    checkCol(col2, "Cell");
    checkState(state);
    // The corners may come in either order: rows 5 and 2 fill rows 2 to 5.
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
            rows_[size_t(r)].cells[size_t(c)].check = state;
    notify(Content);
}

bool GridModel::toggleCheck(EditMode needed)
{
    // The needed mode is a lower bound. The space key passes Keyboard, while editCell passes None
    // and so toggles even in a grid that is not editable.
    if (editing_ || row_ < 0 || col_ < 0 || editable_ < int(needed))
        return false;
    const int r = row_;
    const int c = col_;
    if (cellCheckedAt(r, c) == CheckState::None)
        return false;
    if (fireBeforeEdit(r, c))
        return false;
    // The handler may have moved the cursor, reshaped the grid or taken the box away.
    if (editing_ || r != row_ || c != col_ || r >= rows() || c >= cols())
        return false;
    // The reference is taken only after the handler has run, because a reshaped grid could leave
    // an earlier one dangling.
    CheckState& state = rows_[size_t(r)].cells[size_t(c)].check;
    if (state == CheckState::None)
        return false;
    // Grayed goes to Checked just as Unchecked does, so toggling never brings Grayed back.
    state = state == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked;
    // userDblClick compares this count before and after its handler to learn whether the box was
    // already toggled.
    ++checkToggles_;
    notify(Content);
    fireAfterEdit(r, c);
    return true;
}

// ---------------------------------------------------------------- the cell button

void GridModel::setCellButtonsShown(bool on)
{
    if (cellButtonsShown_ == on)
        return;
    cellButtonsShown_ = on;
    buttonRow_ = buttonCol_ = -1;
    if (on)
        askForCellButton();
    notify(Edit);
}

void GridModel::askForCellButton()
{
    // The before-edit event serves as a question here: its handler can cancel or set the combo
    // list for the cell, and no edit starts.
    const int oldRow = buttonRow_, oldCol = buttonCol_;
    buttonRow_ = buttonCol_ = -1;
    if (cellButtonsShown_ && !editing_ && editable_ != int(EditMode::None) && row_ >= fixedRows_
        && col_ >= fixedCols_ && row_ < rows() && col_ < cols()) {
        const int r = row_;
        const int c = col_;
        // The handler must run first in this condition, since the cursor and the combo list are
        // judged as it leaves them.
        if (!fireBeforeEdit(r, c) && r == row_ && c == col_ && isCellButtonList(comboList_)) {
            buttonRow_ = r;
            buttonCol_ = c;
        }
    }
    if (oldRow != buttonRow_ || oldCol != buttonCol_)
        notify(Edit);
}

bool GridModel::currentCellHasButton() const
{
    // During an edit the list of the edited cell decides. Otherwise the remembered button counts
    // only while the cursor is still on its cell.
    if (editing_)
        return isCellButtonList(comboList_) && editRow_ == row_ && editCol_ == col_;
    return cellButtonsShown_ && editable_ != int(EditMode::None) && buttonRow_ >= 0 && buttonRow_ == row_
           && buttonCol_ == col_;
}

void GridModel::userCellButtonClick()
{
    if (currentCellHasButton())
        fireCellButtonClick(row_, col_);
}

void GridModel::fireCellButtonClick(int row, int col)
{
    if (events_.cellButtonClick)
        events_.cellButtonClick(row, col);
}

} // namespace q40
