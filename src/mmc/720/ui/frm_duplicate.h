#pragma once
#include "mmc/720/duplicate_numbers.h"
#include <QDialog>

class QTableWidget;

// The duplicate-number dialog of the number plan: the colliding numbers with their ports and
// devices, OverWrite (empty them) and Cancel (keep the old number). The close box is Cancel.
namespace q40 {

class frmDuplicate : public QDialog {
    Q_OBJECT
public:
    explicit frmDuplicate(const DuplicateNumbers& numbers, QWidget* parent = nullptr);
    DuplicateChoice choice() const { return choice_; }
    void overWrite();
    void cancel();

private:
    DuplicateChoice choice_ = DuplicateChoice::Cancel;
};

// Installs the dialog as the rule's window (the main window does at start-up).
void InstallDuplicateWindow();

} // namespace q40
