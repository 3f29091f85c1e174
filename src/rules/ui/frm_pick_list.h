#pragma once
#include "platform/grid/list_box_model.h"
#include <QDialog>

namespace q40 {

class ListBoxView;

// The pick list: a small modal tool window whose sorted list (lstCellItem) offers the values a
// cell accepts. Enter or Space takes the selected entry, a double click the entry clicked; a
// digit moves to the next entry beginning with it and the navigation keys move the selection;
// any other key, Escape included, or the window losing the focus closes it without a choice.
// The choice goes to gPickedText (empty without one).
class frmPickList : public QDialog {
    Q_OBJECT
public:
    explicit frmPickList(QWidget* parent = nullptr);
    ~frmPickList() override;

    ListBoxModel& lstCellItem() { return items_; }
    ListBoxView* listView() const { return view_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void choose(const QString& text);
    QString selectedText() const;

    ListBoxModel items_{ItemListModel::Order::Sorted};
    ListBoxView* view_ = nullptr;
    bool wasActive_ = false;
    bool decided_ = false;   // hidden by a key, a click or the loss of focus
};

// Makes the rules show frmPickList (through the dialog service, as form "frmPickList") for
// their pick lists. Run once at start-up, beside InstallSheetEditRules.
void InstallPickListWindow();

} // namespace q40
