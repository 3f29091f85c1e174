// The edit session of the grid model and its events.
#include "platform/grid/edit_selection.h"
#include "platform/grid/grid_error.h"
#include "platform/grid/grid_model.h"

namespace q40 {

void GridModel::setEditable(int mode)
{
    if (mode < int(EditMode::None) || mode > int(EditMode::KeyboardMouse))
        throw ControlError(ControlErrorCode::InvalidPropertyValue,
                           QStringLiteral("Invalid value %1 for Editable").arg(mode));
    editable_ = mode;
}

void GridModel::setComboList(const QString& list)
{
    comboList_ = list;
}

QStringList GridModel::comboItems() const
{
    if (isCellButtonList(comboList_))
        return {};
    QString list = comboList_;
    if (list.startsWith(QLatin1Char('|')))
        list.remove(0, 1);
    if (list.isEmpty())
        return {};
    return list.split(QLatin1Char('|'));
}

bool GridModel::comboAllowsTyping() const
{
    return comboList_.startsWith(QLatin1Char('|'));
}

void GridModel::editCell()
{
    // A fixed cell is a title: code may make it current (Save selects the top left cell), but
    // no key or click edits it.
    if (editing_ || row_ < 0 || col_ < 0 || isFixedCell(row_, col_))
        return;
    if (cellCheckedAt(row_, col_) != CheckState::None) {
        toggleCheck(EditMode::None);
        return;
    }
    const int r = row_;
    const int c = col_;
    if (fireBeforeEdit(r, c))
        return;
    // The handler may have moved the cursor or opened the editor itself.
    if (editing_ || r != row_ || c != col_)
        return;
    editing_ = true;
    editRow_ = r;
    editCol_ = c;
    editText_ = textMatrix(r, c);
    SetEditSelection(*this, {0, int(editText_.size())});
    notify(Edit);
}

void GridModel::setEditText(const QString& text)
{
    editText_ = text;
    SetEditSelection(*this, {int(text.size()), 0});
    if (editing_)
        notify(Edit);
}

void GridModel::setEditTextFromView(const QString& text)
{
    editText_ = text;
    SetEditSelection(*this, {int(text.size()), 0});   // the view reports the editor's own next
}

void GridModel::commitEdit()
{
    if (!editing_)
        return;
    const int r = editRow_;
    const int c = editCol_;
    editing_ = false;
    editRow_ = editCol_ = -1;
    notify(Edit);
    if (r >= rows() || c >= cols())
        return;
    QString& cell = rows_[size_t(r)].cells[size_t(c)].text;
    if (cell == editText_)
        return;
    cell = editText_;
    notify(Content);
    fireAfterEdit(r, c);
}

void GridModel::cancelEdit()
{
    if (!editing_)
        return;
    editing_ = false;
    editRow_ = editCol_ = -1;
    notify(Edit);
}

namespace {
// A key typed without a view: it replaces the selection, as the editor would.
void typeIntoText(QString& text, EditSelection& selection, int key)
{
    if (selection.length > 0) {
        text.remove(selection.start, selection.length);
        selection.length = 0;
        if (key == 8)
            return;
    } else if (key == 8) {
        if (selection.start > 0)
            text.remove(--selection.start, 1);
        return;
    }
    if (key >= 32) {
        const char32_t ch = char32_t(key);
        const QString typed = QString::fromUcs4(&ch, 1);
        text.insert(selection.start, typed);
        selection.start += int(typed.size());
    }
}
} // namespace

int GridModel::editKeyPress(int key, const std::function<void(int)>& deliver)
{
    if (!editing_)
        return row_ < 0 || col_ < 0 ? key : fireKeyPressEdit(row_, col_, key);
    const int k = fireKeyPressEdit(editRow_, editCol_, key);
    // The handler may have ended the edit itself (a cursor move ends it).
    if (k == 0 || !editing_)
        return k;
    if (k == 13) {
        commitEdit();
        return k;
    }
    if (deliver) {
        deliver(k);
    } else {
        EditSelection selection = EditSelectionOf(*this);
        typeIntoText(editText_, selection, k);
        SetEditSelection(*this, selection);
        notify(Edit);
    }
    return k;
}

bool GridModel::typeKey(int key, const std::function<void(int)>& deliver)
{
    const bool printable = key >= 32 && key != 127;
    if (!printable || editable_ == int(EditMode::None) || row_ < 0 || col_ < 0 || isFixedCell(row_, col_))
        return false;
    // A check box takes the space key as its toggle and no text.
    if (cellCheckedAt(row_, col_) != CheckState::None) {
        if (key == 32)
            toggleCheck(EditMode::Keyboard);
        return true;
    }
    editCell();
    if (editing_)
        editKeyPress(key, deliver);
    return true;
}

// ---------------------------------------------------------------- events

void GridModel::fireEnterCell()
{
    if (events_.enterCell)
        events_.enterCell();
    if (cellButtonsShown_)
        askForCellButton();
}

bool GridModel::fireBeforeEdit(int row, int col)
{
    bool cancel = false;
    if (events_.beforeEdit)
        events_.beforeEdit(row, col, cancel);
    return cancel;
}

int GridModel::fireKeyPressEdit(int row, int col, int key)
{
    if (events_.keyPressEdit)
        events_.keyPressEdit(row, col, key);
    return key;
}

void GridModel::fireAfterEdit(int row, int col)
{
    if (events_.afterEdit)
        events_.afterEdit(row, col);
}

void GridModel::fireClick()
{
    if (events_.click)
        events_.click();
}

void GridModel::fireDblClick()
{
    if (events_.dblClick)
        events_.dblClick();
}

int GridModel::fireKeyDown(int keyCode, int shift)
{
    if (events_.keyDown)
        events_.keyDown(keyCode, shift);
    return keyCode;
}

void GridModel::userDblClick()
{
    // A handler that edits the cell itself (EditCell) has done the double click's edit: a
    // check box toggles once, not twice.
    const quint64 toggles = checkToggles_;
    fireDblClick();
    if (!editing_ && editable_ == int(EditMode::KeyboardMouse) && checkToggles_ == toggles)
        editCell();
}

} // namespace q40
