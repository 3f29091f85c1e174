#pragma once
#include "platform/grid/item_list_model.h"
#include <functional>

namespace q40 {

struct ComboEvents {
    std::function<void()> click;
    std::function<void(int& keyCode, int shift)> keyDown;   // shift: 1 Shift, 2 Ctrl, 4 Alt
};

// A selector (combo box): the list, the current item and the text shown.
//  - Setting ListIndex from code selects the item, shows its text and fires Click, every
//    time, also when the item was current already: the sheet code relies on the click to
//    refill a sheet after it reset a selector, or after the user typed an item's text and
//    pressed Enter. -1 clears the choice and the text and fires nothing.
//  - Setting Text shows the text and fires nothing; the current item becomes the first item
//    equal to it ignoring case, or none.
//  - The user choosing an item fires Click when the choice changed; the user typing clears
//    the current item (ListIndex -1) and fires nothing.
// A windowless selector (the file sheet's) raises no events and takes any index: one
// outside the list selects nothing.
class ComboModel : public ItemListModel {
    Q_OBJECT
public:
    explicit ComboModel(Order order = Order::AsAdded, QObject* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);
    void setListIndex(int index);
    void clear() override;

    // Whether the user may type a text of their own (otherwise only a choice from the list).
    bool allowsTyping() const { return allowsTyping_; }
    void setAllowsTyping(bool on);
    bool windowless() const { return windowless_; }
    void setWindowless(bool on) { windowless_ = on; }

    ComboEvents& events() { return events_; }
    void fireClick();
    int fireKeyDown(int keyCode, int shift);

    // What the user does (the view calls these).
    void userSelect(int index);
    void userEditText(const QString& text);

private:
    QString text_;
    bool allowsTyping_ = false;
    bool windowless_ = false;
    ComboEvents events_;
};

} // namespace q40
