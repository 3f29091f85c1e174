#pragma once
#include "print/range_selection.h"
#include <QDialog>
#include <array>

class QPushButton;

namespace q40 {

class FrmPrint;
class ListBoxView;

// The print-range selection window: the keys of the print window's copy in two lists, left
// out and to print; OK narrows the copy and has the print window rebuild its document.
class FrmSelect : public QDialog {
    Q_OBJECT
public:
    explicit FrmSelect(FrmPrint& owner);

    // Add All, Add, Delete All, Delete, OK, Cancel.
    void cmdButton_Click(int index);
    QPushButton* cmdButton(int index) const { return buttons_[size_t(index)]; }
    RangeSelection& selection() { return selection_; }
    ListBoxView* lstInputView() const { return inputView_; }
    ListBoxView* lstOutputView() const { return outputView_; }

private:
    FrmPrint& owner_;
    RangeSelection selection_;
    ListBoxView* inputView_ = nullptr;
    ListBoxView* outputView_ = nullptr;
    std::array<QPushButton*, 6> buttons_{};
};

} // namespace q40
