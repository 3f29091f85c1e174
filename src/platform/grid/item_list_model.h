#pragma once
#include <QObject>
#include <QString>
#include <vector>

namespace q40 {

// The list part shared by the selector (combo box) and list box models: items with a text
// and a number of their own (ItemData), optionally kept in case-insensitive text order
// (so "1001" lists before "201"), and the current item (ListIndex, -1 for none).
// List(i) outside the list reads as the empty text; every other index outside the list
// throws ControlError(SubscriptOutOfRange).
class ItemListModel : public QObject {
    Q_OBJECT
public:
    enum class Order { AsAdded,
                       Sorted };
    explicit ItemListModel(Order order = Order::AsAdded, QObject* parent = nullptr);

    bool sorted() const { return order_ == Order::Sorted; }
    int listCount() const { return int(items_.size()); }
    QString list(int index) const;
    void setList(int index, const QString& text);
    // Adds an item in text order (sorted list) or at the end; returns its index (NewIndex).
    int addItem(const QString& text);
    // Inserts at index (0 to ListCount); no sorting, also in a sorted list.
    int addItem(const QString& text, int index);
    void removeItem(int index);
    virtual void clear();
    int newIndex() const { return newIndex_; }   // index of the item added last, -1 after Clear
    int itemData(int index) const;
    void setItemData(int index, int value);
    int listIndex() const { return listIndex_; }

    bool visible() const { return visible_; }
    void setVisible(bool on);
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);

signals:
    void itemsChanged();   // items added, removed or renamed
    void stateChanged();   // current item, text, selection, visibility

protected:
    struct Item {
        QString text;
        int data = 0;
        bool selected = false;
    };
    void checkIndex(int index, const char* what) const;
    int insertAt(const QString& text, int index);
    // Keeps the current item when items move; called after an insert or a removal.
    virtual void onInserted(int index);
    virtual void onRemoved(int index);

    std::vector<Item> items_;
    int listIndex_ = -1;

private:
    Order order_;
    int newIndex_ = -1;
    bool visible_ = true;
    bool enabled_ = true;
};

} // namespace q40
