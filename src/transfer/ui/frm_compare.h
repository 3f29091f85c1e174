#pragma once
#include "transfer/cabinet_compare_form.h"
#include <QWidget>

class QPushButton;

namespace q40 {

// The comparison window of an upload (frmCompare) and of the virtual cabinet (frmCompareVirtual):
// draws a CabinetCompareForm; OK and Close go to CabinetCompareButton.
class frmCompare : public QWidget {
    Q_OBJECT
public:
    frmCompare(transfer::CabinetCompareForm& form, QWidget* parent = nullptr);
    transfer::CabinetCompareForm& form() { return form_; }

private:
    void syncState();
    transfer::CabinetCompareForm& form_;
    QPushButton* ok_ = nullptr;
};

} // namespace q40
