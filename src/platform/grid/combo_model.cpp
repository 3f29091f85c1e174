/*
 * Keeps a selector's text and current index in step, whether code or the user changes them: both
 * are written before stateChanged goes out, and a click, where one is due, comes last, so its
 * handler meets the finished state.
 */
#include "platform/grid/combo_model.h"

namespace q40 {

ComboModel::ComboModel(Order order, QObject* parent) : ItemListModel(order, parent) {}

void ComboModel::setText(const QString& text)
{
    text_ = text;
    listIndex_ = -1;
    for (int i = 0; i < listCount(); ++i) {
        if (items_[size_t(i)].text.compare(text, Qt::CaseInsensitive) == 0) {
            listIndex_ = i;
            break;
        }
    }
    emit stateChanged();
}

void ComboModel::setListIndex(int index)
{
    // Has to come before checkIndex: with 3 items, index 3 becomes -1 here and skips that check.
    if (windowless_ && (index < -1 || index >= listCount()))
        index = -1;
    if (index != -1)
        checkIndex(index, "ListIndex");
    listIndex_ = index;
    text_ = index < 0 ? QString() : items_[size_t(index)].text;
    emit stateChanged();
    if (index >= 0)
        fireClick();
}

void ComboModel::clear()
{
    text_.clear();
    ItemListModel::clear();
}

void ComboModel::setAllowsTyping(bool on)
{
    allowsTyping_ = on;
    emit stateChanged();
}

void ComboModel::fireClick()
{
    if (!windowless_ && events_.click)
        events_.click();
}

int ComboModel::fireKeyDown(int keyCode, int shift)
{
    if (!windowless_ && events_.keyDown)
        events_.keyDown(keyCode, shift);
    // The handler takes keyCode by reference, so this returns whatever it left there.
    return keyCode;
}

void ComboModel::userSelect(int index)
{
    checkIndex(index, "ListIndex");
    // Compared before the fields are overwritten. Typing left the index at -1, so picking the very
    // item typed still counts as a change.
    const bool changed = index != listIndex_ || text_ != items_[size_t(index)].text;
    listIndex_ = index;
    text_ = items_[size_t(index)].text;
    emit stateChanged();
    if (changed)
        fireClick();
}

void ComboModel::userEditText(const QString& text)
{
    text_ = text;
    listIndex_ = -1;
    emit stateChanged();
}

} // namespace q40
