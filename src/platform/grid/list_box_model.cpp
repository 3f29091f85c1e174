/*
 * Adds selection flags and event callbacks to the item list. Code and user take separate paths:
 * setListIndex and setSelected serve the program, while userSetCurrentAndSelection applies a whole
 * new state at once and reports it only if something differs. State is written before
 * stateChanged, and the click callback comes last, so handlers read the new values.
 */
#include "platform/grid/list_box_model.h"
#include "platform/grid/grid_error.h"

namespace q40 {

ListBoxModel::ListBoxModel(Order order, QObject* parent) : ItemListModel(order, parent) {}

void ListBoxModel::setListIndex(int index)
{
    // -1 is the valid way to say "no current item", so it skips the bounds check.
    if (index != -1)
        checkIndex(index, "ListIndex");
    listIndex_ = index;
    // In single selection the flags follow the index, and -1 clears them all because no i equals
    // it. In the other modes the item is added to the selection, and -1 leaves the flags alone.
    if (multiSelect_ == MultiSelect::None)
        for (int i = 0; i < listCount(); ++i)
            items_[size_t(i)].selected = i == index;
    else if (index >= 0)
        items_[size_t(index)].selected = true;
    emit stateChanged();
    // Click fires even when the index is the one already set, but not for -1.
    if (index >= 0)
        fireClick();
}

void ListBoxModel::setMultiSelect(int mode)
{
    if (mode < int(MultiSelect::None) || mode > int(MultiSelect::Extended))
        throw ControlError(ControlErrorCode::InvalidPropertyValue,
                           QStringLiteral("Invalid value %1 for MultiSelect").arg(mode));
    multiSelect_ = MultiSelect(mode);
    emit stateChanged();
}

bool ListBoxModel::selected(int index) const
{
    checkIndex(index, "Selected");
    return items_[size_t(index)].selected;
}

void ListBoxModel::setSelected(int index, bool on)
{
    checkIndex(index, "Selected");
    if (multiSelect_ == MultiSelect::None) {
        for (auto& item : items_)
            item.selected = false;
        // Selecting an item in single selection also makes it current, and deselecting the current
        // one leaves none. Unlike setListIndex, this path fires no click.
        listIndex_ = on ? index : (listIndex_ == index ? -1 : listIndex_);
    }
    items_[size_t(index)].selected = on;
    emit stateChanged();
}

int ListBoxModel::selCount() const
{
    int n = 0;
    for (const auto& item : items_)
        n += item.selected ? 1 : 0;
    return n;
}

void ListBoxModel::setColumns(int count)
{
    if (count < 0 || count > 1000)
        throw ControlError(ControlErrorCode::InvalidPropertyValue,
                           QStringLiteral("Invalid value %1 for Columns").arg(count));
    columns_ = count;
    emit stateChanged();
}

void ListBoxModel::fireClick()
{
    // Calling an empty std::function throws, so each fire method tests its callback first.
    if (events_.click)
        events_.click();
}

void ListBoxModel::fireDblClick()
{
    if (events_.dblClick)
        events_.dblClick();
}

int ListBoxModel::fireKeyPress(int keyAscii)
{
    // The handler gets a reference to the local parameter, so the return value is the key as the
    // handler left it, or the original key without a handler.
    if (events_.keyPress)
        events_.keyPress(keyAscii);
    return keyAscii;
}

int ListBoxModel::fireKeyDown(int keyCode, int shift)
{
    if (events_.keyDown)
        events_.keyDown(keyCode, shift);
    return keyCode;
}

void ListBoxModel::userSetCurrentAndSelection(int current, const std::vector<bool>& selection)
{
    if (current != -1)
        checkIndex(current, "ListIndex");
    bool changed = current != listIndex_;
    for (int i = 0; i < listCount(); ++i) {
        // A selection vector shorter than the list counts as false for the remaining items;
        // surplus entries are ignored.
        const bool on = size_t(i) < selection.size() && selection[size_t(i)];
        changed = changed || on != items_[size_t(i)].selected;
        items_[size_t(i)].selected = on;
    }
    listIndex_ = current;
    if (!changed)
        return;
    emit stateChanged();
    fireClick();
}

} // namespace q40
