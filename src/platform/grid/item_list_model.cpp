/*
 * Holds a list of items and keeps the current index pointing at the same item while the list
 * changes. Both ways of adding end in insertAt, and each insertion or removal first changes
 * items_, then runs the virtual hook that shifts listIndex_, and only then emits signals, so a
 * connected slot sees list and index in agreement. Changes of text, visibility and enabling emit
 * one signal, while item data changes silently.
 */
#include "platform/grid/item_list_model.h"
#include "platform/grid/grid_error.h"
#include <algorithm>

namespace q40 {

ItemListModel::ItemListModel(Order order, QObject* parent) : QObject(parent), order_(order) {}

void ItemListModel::checkIndex(int index, const char* what) const
{
    if (index < 0 || index >= listCount())
        throw ControlError(ControlErrorCode::SubscriptOutOfRange,
                           QStringLiteral("%1: index %2 outside 0..%3").arg(QLatin1String(what)).arg(index).arg(listCount() - 1));
}

QString ItemListModel::list(int index) const
{
    return index >= 0 && index < listCount() ? items_[size_t(index)].text : QString();
}

void ItemListModel::setList(int index, const QString& text)
{
    checkIndex(index, "List");
    items_[size_t(index)].text = text;
    emit itemsChanged();
}

int ItemListModel::insertAt(const QString& text, int index)
{
    items_.insert(items_.begin() + index, Item{text, 0, false});
    newIndex_ = index;
    // The hook runs before the signals; a slot reading listIndex() would otherwise get the
    // position from before the insertion.
    onInserted(index);
    emit itemsChanged();
    emit stateChanged();
    return index;
}

int ItemListModel::addItem(const QString& text)
{
    // In a sorted list the position comes from a binary search, which presumes that items_ is
    // already in case-insensitive order. Adding "b" to "A", "B", "C" gives index 2, right after
    // "B".
    if (!sorted())
        return insertAt(text, listCount());
    // After every item that does not sort after the new one, so equal texts keep their order.
    const auto pos = std::upper_bound(items_.begin(), items_.end(), text, [](const QString& t, const Item& item) {
        return t.compare(item.text, Qt::CaseInsensitive) < 0;
    });
    return insertAt(text, int(pos - items_.begin()));
}

int ItemListModel::addItem(const QString& text, int index)
{
    // An index equal to listCount() is valid and appends, unlike in checkIndex, where the last
    // valid index is one less.
    if (index < 0 || index > listCount())
        throw ControlError(ControlErrorCode::SubscriptOutOfRange,
                           QStringLiteral("AddItem: index %1 outside 0..%2").arg(index).arg(listCount()));
    return insertAt(text, index);
}

void ItemListModel::removeItem(int index)
{
    checkIndex(index, "RemoveItem");
    items_.erase(items_.begin() + index);
    onRemoved(index);
    emit itemsChanged();
    emit stateChanged();
}

void ItemListModel::clear()
{
    items_.clear();
    listIndex_ = -1;
    newIndex_ = -1;
    emit itemsChanged();
    emit stateChanged();
}

int ItemListModel::itemData(int index) const
{
    checkIndex(index, "ItemData");
    return items_[size_t(index)].data;
}

void ItemListModel::setItemData(int index, int value)
{
    checkIndex(index, "ItemData");
    items_[size_t(index)].data = value;
}

void ItemListModel::onInserted(int index)
{
    // With item 2 current, an insertion at 2 or before moves it to 3, and one at 3 leaves it. An
    // index of -1 stays as it is, since index is never negative here.
    if (listIndex_ >= index)
        ++listIndex_;
}

void ItemListModel::onRemoved(int index)
{
    // Removing the current item leaves none current; no neighbour takes its place. Removing an
    // earlier one moves the index down by one.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
}

void ItemListModel::setVisible(bool on)
{
    if (visible_ == on)
        return;
    visible_ = on;
    emit stateChanged();
}

void ItemListModel::setEnabled(bool on)
{
    if (enabled_ == on)
        return;
    enabled_ = on;
    emit stateChanged();
}

} // namespace q40
