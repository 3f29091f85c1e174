#pragma once
#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace q40 {

class GridView;

namespace fileupload {
class UploadForm;
}

// The program-file upload window: draws an UploadForm and hands the user's clicks to it. The
// form outlives the window when an upload hides it (the menu shows it again).
class frmFileUpload : public QDialog {
    Q_OBJECT
public:
    explicit frmFileUpload(fileupload::UploadForm& form, QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void syncState();

    fileupload::UploadForm& form_;
    GridView* grdList_ = nullptr;
    std::array<QLabel*, 5> kindLabels_{};
    QPushButton* cmdOpen_ = nullptr;
    QPushButton* cmdUpload_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QPushButton* cmdRefresh_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
};

} // namespace q40
