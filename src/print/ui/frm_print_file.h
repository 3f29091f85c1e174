#pragma once
#include "print/print_file/print_file_form.h"
#include <QDialog>
#include <vector>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace q40 {

// The print-to-file dialog: draws a PrintFileForm and hands the user's clicks to it.
class frmPrintFile : public QDialog {
    Q_OBJECT
public:
    explicit frmPrintFile(QWidget* parent = nullptr);
    PrintFileForm& form() { return form_; }

protected:
    // Escape or the window's close during a run cancels the run, as the Cancel button does.
    void reject() override;

private:
    void syncState();
    void drawProgress();

    PrintFileForm form_;
    std::vector<QWidget*> idleOnly_;   // the controls a run disables (all but Cancel)
    QLabel* lblPath_ = nullptr;
    QCheckBox* chkAll_ = nullptr;
    QPushButton* print_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QLabel* lblMmc_ = nullptr;
    QLabel* lblCount_ = nullptr;
    QProgressBar* prgTotal_ = nullptr;
};

// The print-to-file window (frmPrintFile), modal.
void ShowPrintFileDialog();

} // namespace q40
