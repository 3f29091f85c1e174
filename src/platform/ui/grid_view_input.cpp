// GridView: keys, mouse and the cell editor.
#include "platform/clipboard.h"
#include "platform/grid/edit_selection.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/grid_cell_combo.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/key_codes.h"
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace q40 {

namespace {
// Callers pass only keys accepted by isNavigationKey or tested by handleEditorKey, so the default
// branch stands for Return and Enter alone. Ctrl changes nothing but Home and End. Qt reports
// Shift+Tab as Key_Backtab, hence its own case.
GridModel::Nav navFor(int key, bool ctrl)
{
    switch (key) {
    case Qt::Key_Up: return GridModel::Nav::Up;
    case Qt::Key_Down: return GridModel::Nav::Down;
    case Qt::Key_Left: return GridModel::Nav::Left;
    case Qt::Key_Right: return GridModel::Nav::Right;
    case Qt::Key_PageUp: return GridModel::Nav::PageUp;
    case Qt::Key_PageDown: return GridModel::Nav::PageDown;
    case Qt::Key_Home: return ctrl ? GridModel::Nav::FirstRow : GridModel::Nav::Home;
    case Qt::Key_End: return ctrl ? GridModel::Nav::LastRow : GridModel::Nav::End;
    case Qt::Key_Backtab: return GridModel::Nav::Previous;
    case Qt::Key_Tab: return GridModel::Nav::Next;
    default: return GridModel::Nav::Down;   // Enter
    }
}

// vbKeyCode does have codes for Shift, Control and Alt, so handleGridKey asks here first and keeps
// a lone modifier from firing key-down.
bool isModifierKey(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta
           || key == Qt::Key_AltGr;
}

// The line editor of the open editor: the editor itself, or an editable combo's; null for a
// combo that only offers its list.
QLineEdit* lineEditorOf(QWidget* editor, bool combo)
{
    // The cast below trusts the flag alone, so combo must describe the very editor passed in.
    if (!editor)
        return nullptr;
    return combo ? static_cast<QComboBox*>(editor)->lineEdit() : static_cast<QLineEdit*>(editor);
}

// The model follows the editor's selection (edit_selection.h), which a typed key replaces.
void syncEditSelection(GridModel& model, const QLineEdit* line)
{
    // Without a line editor the caret counts as standing after the last character with nothing
    // selected: text "abc" gives {3, 0}.
    if (!line)
        SetEditSelection(model, {int(model.editText().size()), 0});
    else if (line->hasSelectedText())
        SetEditSelection(model, {line->selectionStart(), line->selectionLength()});
    else
        SetEditSelection(model, {line->cursorPosition(), 0});
}

// Keep this list in step with navFor: a key added here but not there would fall into its default
// and move the cursor down.
bool isNavigationKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}
} // namespace

// ---------------------------------------------------------------- keys
//
// A paste into the editor (its first line) is typed character by character, so it passes the
// key-press event too; the editor has no menu and takes no dropped or middle-button text.

void GridView::keyPressEvent(QKeyEvent* event)
{
    // A key forwarded to the editor that the editor did not take comes back here as its
    // parent: it goes on up to the window instead of round again.
    if (forwarding_) {
        event->ignore();
        return;
    }
    runGuarded("grid key", [&] { handleGridKey(event); });
}

// The order matters, because each step can change what the next one tests: an open editor takes
// the key first, then key-down fires, then come F2, typing and cursor movement, and what is left
// goes to the base class.
void GridView::handleGridKey(QKeyEvent* event)
{
    // Keys sent to the grid while its editor is open (a test, or the first key after a
    // key-down handler opened the editor) take the editor's way.
    if (model_->isEditing() && editor_) {
        // With false the editor has not seen this event yet, so handleEditorKey must forward it
        // itself when it has no use for it.
        handleEditorKey(event, false);
        return;
    }
    // A modifier pressed alone is no key of its own for the grid.
    const int code = isModifierKey(event->key()) ? 0 : vbKeyCode(event);
    // Code 0 means there is nothing to report, so the key goes on without a key-down event. A
    // result of 0 from the handler swallows the key: it neither types nor moves the cursor.
    if (code != 0 && model_->fireKeyDown(code, vbShiftState(event->modifiers())) == 0) {
        event->accept();
        return;
    }
    if (model_->isEditing() && editor_) {   // the key-down handler opened the editor
        handleEditorKey(event, false);
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_F2) {
        // F2 ends here even on a grid that is not editable, so it never reaches the base class.
        if (model_->editable() != int(EditMode::None))
            model_->editCell();
        return;
    }
    const int ascii = vbKeyAscii(event);
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // The limit of 32 leaves out Backspace (8), Tab (9), Enter (13), Escape (27) and the
    // Ctrl+letter codes, so that Tab and Enter get to the navigation step below.
    if (ascii >= 32 && plain) {
        // Cleared before typeKey, since openEditor reads it: an edit begun by typing must not drop
        // a combo's list open.
        editStartedByMouse_ = false;
        // The callback gets the character code to deliver, which can differ from the typed one;
        // deliverKey compares the two.
        if (model_->typeKey(ascii, [this, event, ascii](int k) { deliverKey(event, ascii, k); }))
            return;
    }
    if (isNavigationKey(key)) {
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        // Shift with Tab only picks the direction and Shift with Enter is ignored, so neither
        // extends the selection.
        const bool extend = shift && key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Return
                            && key != Qt::Key_Enter;
        model_->navigate(navFor(key, event->modifiers() & Qt::ControlModifier), extend);
        event->accept();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// Returns whether the key is used up. eventFilter hands that result to Qt, where false lets the
// editor process the event itself.
bool GridView::handleEditorKey(QKeyEvent* event, bool fromFilter)
{
    const int key = event->key();
    // From the filter, false is enough for Qt to deliver the key; forwarding it as well would type
    // it twice. Outside the filter nobody else delivers it, so it is sent here.
    auto pass = [&] {
        if (fromFilter)
            return false;
        forwardKey(event);
        return true;
    };
    if (key == Qt::Key_Escape) {
        model_->cancelEdit();
        return true;
    }
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        model_->navigate(key == Qt::Key_Tab ? GridModel::Nav::Next : GridModel::Nav::Previous);
        return true;
    }
    const bool combo = editorIsCombo_;
    // While the list is open, arrows, Page keys and Enter belong to it, so this test stands before
    // the grid's own use of them. Testing combo first also keeps the cast valid.
    if (combo && static_cast<GridCellCombo*>(editor_.data())->listOpen())
        return pass();
    // Up and Down stay with a combo box, where they change the choice. Left, Right, Home and End
    // are absent because they move the caret inside the editor.
    if ((!combo && (key == Qt::Key_Up || key == Qt::Key_Down)) || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
        model_->navigate(navFor(key, false));
        return true;
    }
    // Must come before the character test: Ctrl+V has the character code 22 and would otherwise be
    // handled as one typed key.
    if (event->matches(QKeySequence::Paste)) {
        // A paste into the editor is typed: each character passes the cell's typing rule, the
        // first in place of the selection.
        typeComposed(clipboard().text().section(QLatin1Char('\n'), 0, 0).remove(QLatin1Char('\r')));
        return true;
    }
    const int ascii = vbKeyAscii(event);
    // Ctrl+letter takes this way too: Ctrl+C gives 3, and if it comes back unchanged deliverKey
    // forwards the original event, so the editor does its own copying. Keys with code 0, such as
    // Left, skip the key-press event and go straight to the editor.
    if (ascii != 0) {
        editStartedByMouse_ = false;
        model_->editKeyPress(ascii, [this, event, ascii](int k) { deliverKey(event, ascii, k); });
        return true;
    }
    return pass();
}

void GridView::inputMethodEvent(QInputMethodEvent* event)
{
    // The first composed characters on a cell without an editor open it, as a typed key does.
    if (!event->commitString().isEmpty())
        runGuarded("grid input", [&] { typeComposed(event->commitString()); });
    event->accept();
}

// Serves pasted text and input methods, with or without an open editor. Going through UTF-32 makes
// a character outside the basic plane one key press instead of two surrogate halves.
void GridView::typeComposed(const QString& text)
{
    for (const char32_t ch : text.toUcs4()) {
        const int key = int(ch);
        const char32_t one = ch;
        // Key_unknown without modifiers leaves the editor only the text to insert. The event lives
        // for one pass of the loop and deliver refers to it, so deliver must not be kept beyond
        // the call it is passed to.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&one, 1));
        auto deliver = [this, &typed, key](int k) { deliverKey(&typed, key, k); };
        // Asked anew for each character, because the first may open the editor: with "ab" on a
        // closed cell, a goes through typeKey and b through editKeyPress. If typeKey refuses a
        // character, the rest of the text is dropped.
        if (model_->isEditing())
            model_->editKeyPress(key, deliver);
        else if (!model_->typeKey(key, deliver))
            return;
    }
}

// Last step of a key press: typed is the user's code, key the one to apply. If they are equal the
// original event is forwarded with its modifiers; if typed is 97 (a) and key is 65, the editor
// receives an A instead.
void GridView::deliverKey(QKeyEvent* event, int typed, int key)
{
    if (!editor_)
        return;
    if (key == typed) {
        forwardKey(event);
    } else if (key == 8) {
        // The editor deletes on the Backspace key, not on a character with code 8, so a real key
        // event is built.
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        forwardKey(&backspace);
    } else {
        // The key-press handler typed another character in place of the user's.
        const char32_t ch = char32_t(key);
        QKeyEvent replaced(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&ch, 1));
        forwardKey(&replaced);
    }
    // Tested again because forwarding the key can end the edit. The text goes to the model before
    // the selection: for a combo without a line editor, syncEditSelection takes the caret from the
    // length of the model's text.
    if (editor_) {
        const QString text = editorIsCombo_ ? static_cast<QComboBox*>(editor_.data())->currentText()
                                            : static_cast<QLineEdit*>(editor_.data())->text();
        model_->setEditTextFromView(text);
        syncEditSelection(*model_, lineEditorOf(editor_, editorIsCombo_));
    }
}

void GridView::forwardKey(QKeyEvent* event)
{
    if (!editor_)
        return;
    // sendEvent returns only after the key is handled, so the flag covers exactly this delivery.
    // Without it eventFilter would send the key through handleEditorKey and deliverKey back to
    // here, without end.
    forwarding_ = true;
    QCoreApplication::sendEvent(editor_, event);
    forwarding_ = false;
}

// An editable combo has two watched objects, the box and its inner line editor, which holds the
// caret. A pure choice has a null lineEdit(), which matches no object.
bool GridView::editorOwns(QObject* object) const
{
    if (!editor_)
        return false;
    if (object == editor_)
        return true;
    return editorIsCombo_ && object == static_cast<QComboBox*>(editor_.data())->lineEdit();
}

bool GridView::eventFilter(QObject* watched, QEvent* event)
{
    // A forwarded key has been through the key-press event already and must reach the editor
    // unchanged.
    if (forwarding_ || !editorOwns(watched))
        return QAbstractScrollArea::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Starts as true so that, should the guarded call stop before its assignment, the editor
        // does not get the key as well.
        bool used = true;
        runGuarded("grid editor key", [&] { used = handleEditorKey(static_cast<QKeyEvent*>(event), true); });
        return used;
    }
    case QEvent::InputMethod: {
        // Characters composed by an input method pass the key-press event one by one too.
        auto* im = static_cast<QInputMethodEvent*>(event);
        // A composition still in progress carries no finished text, so the editor displays it
        // without any typing rule.
        if (im->commitString().isEmpty())
            break;
        runGuarded("grid editor input", [&] { typeComposed(im->commitString()); });
        // The committed text has just been typed character by character. Only the preedit part is
        // passed on, or the text would be inserted twice.
        QInputMethodEvent rest(im->preeditString(), im->attributes());
        forwarding_ = true;
        QCoreApplication::sendEvent(watched, &rest);
        forwarding_ = false;
        return true;
    }
    case QEvent::ShortcutOverride: {
        // The keys that end an edit belong to the grid, not to the window's shortcuts.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab) {
            // Accepting the override makes Qt send the key as an ordinary KeyPress, which then
            // arrives in the case above.
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The middle button's paste of the selection would pass no typing rule.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton)
            return true;
        break;
    case QEvent::FocusOut: {
        // A popup taking the focus may be the editor's own list, and switching windows should
        // leave the edit open. For other reasons the check waits for the event loop, when the new
        // focus widget is settled.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            QTimer::singleShot(0, this, &GridView::commitIfFocusLeft);
        break;
    }
    default:
        break;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

void GridView::commitIfFocusLeft()
{
    // The call comes from a timer, so the edit may have ended in the meantime.
    if (!model_->isEditing() || !editor_)
        return;
    if (editorIsCombo_ && static_cast<GridCellCombo*>(editor_.data())->listOpen())
        return;
    QWidget* focus = QApplication::focusWidget();
    // Focus on the grid, its viewport, the editor or a child of the editor, such as the combo's
    // inner line editor, keeps the edit open. A null focus widget does not, so the edit is
    // committed.
    if (focus && (focus == this || focus == viewport() || focus == editor_ || editor_->isAncestorOf(focus)))
        return;
    runGuarded("grid focus left", [this] { model_->commitEdit(); });
}

// ---------------------------------------------------------------- mouse

void GridView::mousePressEvent(QMouseEvent* event)
{
    runGuarded("grid click", [&] { handleMousePress(event); });
}

void GridView::handleMousePress(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    // This takes the focus from the editor, but commitIfFocusLeft will then find it on the grid
    // and do nothing. The branches below therefore have to deal with an open edit themselves.
    setFocus(Qt::MouseFocusReason);
    int r = -1, c = -1;
    if (!cellAt(event->position().toPoint(), &r, &c)) {
        model_->commitEdit();
        return;
    }
    const int fixedRows = model_->fixedRows();
    const int fixedCols = model_->fixedCols();
    const bool extend = event->modifiers() & Qt::ShiftModifier;
    // Both helpers search the half-open range from..to and return -1 when nothing in it is shown.
    auto firstShown = [](int from, int to, auto shown) {
        for (int i = from; i < to; ++i)
            if (shown(i))
                return i;
        return -1;
    };
    auto lastShown = [](int from, int to, auto shown) {
        for (int i = to - 1; i >= from; --i)
            if (shown(i))
                return i;
        return -1;
    };
    auto rowShown = [this](int i) { return model_->rowShown(i); };
    auto colShown = [this](int i) { return model_->colShown(i); };
    // The corner of fixed rows and columns only ends an edit; it returns before the click event.
    if (r < fixedRows && c < fixedCols) {
        model_->commitEdit();
        return;
    }
    if (r < fixedRows) {
        // A column title selects the column's data cells.
        const int first = firstShown(std::max(model_->topRow(), fixedRows), model_->rows(), rowShown);
        // With 1 fixed row, topRow 5 and 20 rows, all shown, first is 5 and last is 19. The range
        // searched for last contains the one for first, so last is valid whenever first is.
        const int last = lastShown(fixedRows, model_->rows(), rowShown);
        if (first < 0)
            return;
        model_->userMoveCursor(first, c, false);
        model_->setRowSel(last);
    } else if (c < fixedCols) {
        // The same for a row title, along the columns; max keeps the cursor out of the fixed ones.
        const int first = firstShown(std::max(model_->leftCol(), fixedCols), model_->cols(), colShown);
        const int last = lastShown(fixedCols, model_->cols(), colShown);
        if (first < 0)
            return;
        model_->userMoveCursor(r, first, false);
        model_->setColSel(last);
    } else {
        model_->userMoveCursor(r, c, extend);
        // Set only for data cells, so moving the mouse after a press on a title does not alter the
        // selection.
        dragging_ = true;
    }
    model_->fireClick();
    // The move or the click handler may have left the cursor elsewhere, so the cell counts as
    // clicked only if the cursor stands on it now. A Shift click just extends the selection.
    if (!extend && r >= fixedRows && c >= fixedCols && model_->row() == r && model_->col() == c)
        model_->userClickCell();
}

void GridView::mouseMoveEvent(QMouseEvent* event)
{
    if (!dragging_ || !(event->buttons() & Qt::LeftButton))
        return;
    int r = -1, c = -1;
    // Comparing with the selection's moving corner drops the many mouse moves inside one cell, so
    // the model is called only when the pointer enters another.
    if (cellAt(event->position().toPoint(), &r, &c) && !model_->isFixedCell(r, c)
        && (r != model_->rowSel() || c != model_->colSel()))
        runGuarded("grid drag", [&] { model_->userMoveCursor(r, c, true); });
}

void GridView::mouseReleaseEvent(QMouseEvent* event)
{
    dragging_ = false;
    QAbstractScrollArea::mouseReleaseEvent(event);
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends a double click in place of the second press, so handleMousePress runs once for the
    // pair.
    int r = -1, c = -1;
    if (event->button() != Qt::LeftButton || !cellAt(event->position().toPoint(), &r, &c) || model_->isFixedCell(r, c))
        return;
    // Set just for the call, during which openEditor may read it; cleared afterwards so that a
    // later edit does not inherit it.
    editStartedByMouse_ = true;
    runGuarded("grid double click", [&] { model_->userDblClick(); });
    editStartedByMouse_ = false;
}

// ---------------------------------------------------------------- the editor

void GridView::syncEditor()
{
    // Brings the widget in line with the model's edit state: no edit closes the editor, an edit
    // without a widget opens one, and otherwise only the text is refreshed.
    if (!model_->isEditing()) {
        if (editor_)
            closeEditor();
        return;
    }
    if (!editor_) {
        openEditor();
        return;
    }
    // Code changed the editor's text.
    settingEditorText_ = true;
    const QString text = model_->editText();
    // In a pure choice, text that is not in the list gives index -1 and so clears the choice.
    // settingEditorText_ keeps these changes from being written back to the model as the user's.
    if (editorIsCombo_) {
        auto* box = static_cast<QComboBox*>(editor_.data());
        if (box->isEditable())
            box->setEditText(text);
        else
            box->setCurrentIndex(box->findText(text, Qt::MatchExactly));
    } else {
        auto* line = static_cast<QLineEdit*>(editor_.data());
        // setText moves the caret to the end and drops the selection, so equal text is left alone.
        if (line->text() != text)
            line->setText(text);
    }
    settingEditorText_ = false;
}

void GridView::openEditor()
{
    const QStringList items = model_->comboItems();
    const QString text = model_->editText();
    settingEditorText_ = true;
    if (!items.isEmpty()) {
        // The viewport is the parent because cellRect, used by placeEditor, gives viewport
        // coordinates.
        auto* box = new GridCellCombo(viewport());
        box->setEditable(model_->comboAllowsTyping());
        box->addItems(items);
        // A cell text missing from the list gives -1, no item; an editable box then shows the text
        // through setEditText. lineEdit() exists only after setEditable(true), hence the order.
        box->setCurrentIndex(int(items.indexOf(text)));
        if (box->isEditable()) {
            box->setEditText(text);
            box->lineEdit()->selectAll();
            box->lineEdit()->installEventFilter(this);
            box->lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
            box->lineEdit()->setAcceptDrops(false);
        }
        connect(box, &QComboBox::currentTextChanged, this, [this](const QString& t) {
            if (!settingEditorText_) {
                model_->setEditTextFromView(t);
                syncEditSelection(*model_, lineEditorOf(editor_, editorIsCombo_));
            }
        });
        connect(box, &GridCellCombo::picked, this, [this] { runGuarded("grid list pick", [this] { model_->commitEdit(); }); });
        // Pointer and flag are always set together, since the casts elsewhere pick the widget's
        // type by the flag.
        editor_ = box;
        editorIsCombo_ = true;
    } else {
        auto* line = new QLineEdit(viewport());
        line->setFrame(false);
        // Text comes in through the keys only, each passing the cell's typing rule: no menu's
        // Paste and no dropped text.
        line->setContextMenuPolicy(Qt::NoContextMenu);
        line->setAcceptDrops(false);
        line->setText(text);
        // With everything selected, the first typed character replaces the old text.
        line->selectAll();
        connect(line, &QLineEdit::textChanged, this, [this](const QString& t) {
            if (!settingEditorText_) {
                model_->setEditTextFromView(t);
                syncEditSelection(*model_, lineEditorOf(editor_, editorIsCombo_));
            }
        });
        editor_ = line;
        editorIsCombo_ = false;
    }
    settingEditorText_ = false;
    // The typing rules measure what a key leaves of the text: the model follows the selection.
    if (QLineEdit* line = lineEditorOf(editor_, editorIsCombo_)) {
        const auto follow = [this, line] { syncEditSelection(*model_, line); };
        connect(line, &QLineEdit::selectionChanged, this, follow);
        connect(line, &QLineEdit::cursorPositionChanged, this, follow);
    }
    // selectAll ran before the signals were connected, so the first selection is passed on by
    // hand.
    syncEditSelection(*model_, lineEditorOf(editor_, editorIsCombo_));
    editor_->installEventFilter(this);
    editor_->setFont(font());
    placeEditor();
    editor_->show();
    editor_->setFocus(Qt::OtherFocusReason);
    // The flag is read now, because mouseDoubleClickEvent clears it on return, while the list
    // opens only after the click is handled. The QPointer covers an edit that ends before that.
    if (editorIsCombo_ && editStartedByMouse_) {
        QPointer<QWidget> box = editor_;
        QTimer::singleShot(0, this, [box] {
            if (box)
                static_cast<GridCellCombo*>(box.data())->showPopup();
        });
    }
}

void GridView::closeEditor()
{
    QWidget* old = editor_;
    // Cleared first, so that whatever the steps below trigger, such as a focus change from hide(),
    // finds no open editor.
    editor_ = nullptr;
    const QWidget* focus = QApplication::focusWidget();
    // Has to be found out before hide(), which moves the focus. The grid takes it back only if the
    // editor had it, so a widget the user clicked keeps it.
    const bool hadFocus = focus && (focus == old || old->isAncestorOf(focus));
    disconnect(old, nullptr, this, nullptr);
    old->removeEventFilter(this);
    if (auto* box = qobject_cast<QComboBox*>(old); box && box->lineEdit()) {
        box->lineEdit()->removeEventFilter(this);
        disconnect(box->lineEdit(), nullptr, this, nullptr);
    }
    old->hide();
    // Closing can start from the editor's own signal or key event, so the widget must outlive the
    // call.
    old->deleteLater();
    if (hadFocus)
        setFocus(Qt::OtherFocusReason);
    viewport()->update();
}

void GridView::placeEditor()
{
    if (!editor_)
        return;
    QRect rect = cellRect(model_->editRow(), model_->editCol());
    if (rect.isEmpty()) {
        editor_->setGeometry(-1000, -1000, 10, 10);   // scrolled out: keep it, out of sight
        return;
    }
    // A combo may be taller than its row: a row of 17 pixels with a size hint of 24 gives 24,
    // covering part of the row below.
    if (editorIsCombo_)
        rect.setHeight(std::max(rect.height(), editor_->sizeHint().height()));
    else if (model_->currentCellHasButton())
        rect.setRight(cellButtonRect(rect).left() - 1);   // the cell's "..." stays in reach
    // The inset of one pixel keeps the cell's border visible: a cell of 100 by 20 gets an editor
    // of 98 by 18.
    editor_->setGeometry(rect.adjusted(1, 1, -1, -1));
}

} // namespace q40
