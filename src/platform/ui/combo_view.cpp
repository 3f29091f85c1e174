#include "platform/ui/combo_view.h"
#include "platform/ui/event_guard.h"
#include "platform/ui/key_codes.h"
#include <QKeyEvent>
#include <QLineEdit>

namespace q40 {

ComboView::ComboView(ComboModel* model, QWidget* parent) : QComboBox(parent), model_(model)
{
    setInsertPolicy(QComboBox::NoInsert);
    installEventFilter(this);
    connect(model_, &ItemListModel::itemsChanged, this, &ComboView::syncItems);
    connect(model_, &ItemListModel::stateChanged, this, &ComboView::syncState);
    connect(this, &QComboBox::activated, this, [this](int index) {
        if (!syncing_ && index >= 0)
            runGuarded("selector choice", [&] { model_->userSelect(index); });
    });
    syncItems();
}

void ComboView::attachLineEdit()
{
    QLineEdit* edit = lineEdit();
    if (!edit || edit == attachedEdit_)
        return;
    attachedEdit_ = edit;
    // Keys reach the line editor through the combo box (its focus proxy), where the filter sees them.
    connect(edit, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!syncing_)
            model_->userEditText(text);
    });
}

void ComboView::syncItems()
{
    syncing_ = true;
    if (shown_.size() != count()) {
        shown_.clear();
        for (int i = 0; i < count(); ++i)
            shown_.append(itemText(i));
    }
    // Only the items between the unchanged start and end are replaced: a list filled one item at
    // a time would otherwise be emptied and filled again for each item it gets.
    const int wanted = model_->listCount();
    int first = 0;
    while (first < shown_.size() && first < wanted && shown_[first] == model_->list(first))
        ++first;
    int shownEnd = int(shown_.size());
    int wantedEnd = wanted;
    while (shownEnd > first && wantedEnd > first && shown_[shownEnd - 1] == model_->list(wantedEnd - 1)) {
        --shownEnd;
        --wantedEnd;
    }
    for (int i = shownEnd - 1; i >= first; --i) {
        removeItem(i);
        shown_.removeAt(i);
    }
    for (int i = first; i < wantedEnd; ++i) {
        insertItem(i, model_->list(i));
        shown_.insert(i, model_->list(i));
    }
    syncing_ = false;
    syncState();
}

void ComboView::syncState()
{
    syncing_ = true;
    if (isEditable() != model_->allowsTyping()) {
        setEditable(model_->allowsTyping());
        attachLineEdit();
    }
    setEnabled(model_->enabled());
    // A selector without a window of its own is shown by its window, never on its own.
    if (!model_->visible() || parentWidget())
        setVisible(model_->visible());
    setCurrentIndex(model_->listIndex());
    if (isEditable())
        setEditText(model_->text());
    else
        setPlaceholderText(model_->listIndex() < 0 ? model_->text() : QString());
    syncing_ = false;
}

bool ComboView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == this && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int code = vbKeyCode(key);
        int left = code;
        if (code != 0)
            runGuarded("selector key", [&] { left = model_->fireKeyDown(code, vbShiftState(key->modifiers())); });
        if (code != 0 && left == 0)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

} // namespace q40
