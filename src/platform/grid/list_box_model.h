#pragma once
#include "platform/grid/item_list_model.h"
#include <functional>

namespace q40 {

struct ListBoxEvents {
    std::function<void()> click;
    std::function<void()> dblClick;
    std::function<void(int& keyAscii)> keyPress;              // 0 swallows the key
    std::function<void(int& keyCode, int shift)> keyDown;
};

// MultiSelect: none (one current item), simple (a click toggles), extended (Shift and Ctrl).
enum class MultiSelect { None = 0,
                         Simple = 1,
                         Extended = 2 };

// A list box: the list, the current item, the selected items and the number of columns the
// entries flow into (the window sets it from its width). Setting ListIndex from code makes
// the item current (and selected) and fires Click, as the selector does.
class ListBoxModel : public ItemListModel {
    Q_OBJECT
public:
    explicit ListBoxModel(Order order = Order::AsAdded, QObject* parent = nullptr);

    QString text() const { return list(listIndex_); }
    void setListIndex(int index);
    MultiSelect multiSelect() const { return multiSelect_; }
    void setMultiSelect(int mode);
    bool selected(int index) const;
    void setSelected(int index, bool on);
    int selCount() const;
    int columns() const { return columns_; }
    void setColumns(int count);   // 0: one column, scrolled down

    ListBoxEvents& events() { return events_; }
    void fireClick();
    void fireDblClick();
    int fireKeyPress(int keyAscii);
    int fireKeyDown(int keyCode, int shift);

    // What the user does (the view calls these): a new current item and selection, then Click.
    void userSetCurrentAndSelection(int current, const std::vector<bool>& selection);

private:
    MultiSelect multiSelect_ = MultiSelect::None;
    int columns_ = 0;
    ListBoxEvents events_;
};

} // namespace q40
