/*
 * Declares a dialog that holds widgets but no import state: user actions go to the referenced
 * form, and syncState brings the form's state back. The form is not owned and must outlive the
 * window.
 */
#pragma once
#include <QDialog>

class QCheckBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace q40 {

class GridView;
class ComboView;

namespace import {
class ImportForm;
}

// The import window: draws an ImportForm and hands the user's input to it.
class frmImport : public QDialog {
    Q_OBJECT
public:
    explicit frmImport(import::ImportForm& form, QWidget* parent = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void syncState();

    import::ImportForm& form_;
    // The widgets belong to their Qt parents, so these pointers are never deleted here.
    QPushButton* cmdFile_ = nullptr;
    ComboView* cboSheet_ = nullptr;
    QWidget* cells_[2] = {nullptr, nullptr};
    // In order: import, create, close.
    QPushButton* cmdButton_[3] = {nullptr, nullptr, nullptr};
    GridView* grdFile_ = nullptr;
    ComboView* cboMmc_ = nullptr;
    QGroupBox* fraTenant_ = nullptr;
    QRadioButton* optTenant_[2] = {nullptr, nullptr};
    GridView* grdDatabase_ = nullptr;
    QFrame* fraMsg_ = nullptr;
    QCheckBox* chkAll_ = nullptr;
    QPushButton* cmdYes_ = nullptr;
    QPushButton* cmdNo_ = nullptr;
};

} // namespace q40
