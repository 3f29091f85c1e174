#pragma once
#include "transfer/table_compare_form.h"
#include <QWidget>
#include <array>

class QCheckBox;
class QToolButton;

namespace q40 {

class GridView;
class TextBoxView;

// The table comparison view: draws a TableCompareForm, the two tables side by side with their
// search arrows and options.
class frmData : public QWidget {
    Q_OBJECT
public:
    frmData(transfer::TableCompareForm& form, QWidget* parent = nullptr);
    transfer::TableCompareForm& form() { return form_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    transfer::TableCompareForm& form_;
    std::array<GridView*, 2> grids_{};
    std::array<TextBoxView*, 2> names_{};
    std::array<QCheckBox*, 2> add_{};
    std::array<QCheckBox*, 2> modify_{};
    std::array<std::array<QToolButton*, 4>, 2> arrows_{};
    bool closing_ = false;
    friend void CloseDataWindow(frmData*);
};

} // namespace q40
