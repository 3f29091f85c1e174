#pragma once
#include "link/site_list.h"
#include <QDialog>

class QPushButton;

namespace q40 {

class GridView;
class TextBoxView;

// The site list dialog: draws a SiteListForm and hands the user's clicks and keys to it.
class frmLink : public QDialog {
    Q_OBJECT
public:
    explicit frmLink(QWidget* parent = nullptr);
    ~frmLink() override;
    link::SiteListForm& form() { return form_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void syncState();

    link::SiteListForm form_;
    GridView* grdList_ = nullptr;
    TextBoxView* txtAddr_ = nullptr;
    TextBoxView* txtTel_ = nullptr;
    QPushButton* cmdOk_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
    QPushButton* cmdSelect_ = nullptr;
    QPushButton* cmdFind_ = nullptr;
    QPushButton* cmdUpdate_ = nullptr;
    QPushButton* cmdDelete_ = nullptr;
    QPushButton* cmdAdd_ = nullptr;
};

// The site list window (frmLink), modal: the systems the link may reach.
void ShowSiteListDialog();

} // namespace q40
