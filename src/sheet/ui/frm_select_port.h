#pragma once
#include "sheet/select_port_window.h"
#include <QWidget>

class QLabel;
class QPushButton;

namespace q40 {

class ListBoxView;
class SheetToolbar;

// The partial-setting window: draws a SelectPortWindow (the toolbar band without commands,
// the hint line, the two lists with their headings and the six buttons) and passes the
// buttons' clicks to it.
class FrmSelectPort : public QWidget, public SelectPortWindow {
    Q_OBJECT
public:
    explicit FrmSelectPort(QWidget* parent = nullptr);
    ~FrmSelectPort() override;

    // OpenSheetWindow
    void bringToFront() override;
    void unload() override;

    QPushButton* button(SelectPortButton which) const;
    ListBoxView* sourceView() const { return sourceView_; }
    ListBoxView* targetView() const { return targetView_; }
    QWidget* frameWidget();

protected:
    void setFocusTo(Focus focus) override;
    void buttonsChanged() override;
    void captionChanged() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    void applyLayout();

    SheetToolbar* toolbar_ = nullptr;
    ToolbarModel toolbarModel_;
    QWidget* bottom_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    ListBoxView* sourceView_ = nullptr;
    ListBoxView* targetView_ = nullptr;
    QPushButton* buttons_[6] = {};
};

} // namespace q40
