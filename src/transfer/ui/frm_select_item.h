#pragma once
#include "transfer/select_item_form.h"
#include <QDialog>

class QCheckBox;
class QPushButton;

namespace q40 {

// The item selection window: draws a SelectItemForm and hands the user's clicks to it.
class frmSelectItem : public QDialog {
    Q_OBJECT
public:
    explicit frmSelectItem(QWidget* parent = nullptr);
    transfer::SelectItemForm& form() { return form_; }

private:
    void syncState();
    transfer::SelectItemForm form_;
    QCheckBox* chkAll_ = nullptr;
    QCheckBox* chkUpload_ = nullptr;
    QPushButton* go_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// The item selection of a transfer (frmSelectItem), modal.
void ShowSelectItemDialog();

} // namespace q40
