#pragma once
#include "sheet/sheet_window.h"
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QWheelEvent;

namespace q40 {

class ComboView;
class GridView;
class LabelView;
class SheetToolbar;

// The sheet window: one MMC as an editable grid sheet inside the main window. It draws the
// models of its SheetWindow (toolbar, selector bar, hint line, the two grids), turns the
// toolbar, the Ctrl shortcuts and the mouse wheel into the sheet commands, and asks before
// its close box drops unsaved edits.
class FrmChild : public QWidget, public SheetWindow {
    Q_OBJECT
public:
    explicit FrmChild(QWidget* parent = nullptr);
    ~FrmChild() override;

    // SheetWindow
    void setCaption(const QString& caption) override;
    GridModel* focusedGrid() override;
    void clearClipboard() override;
    void showHelp(int mmc) override;
    void showPrintWindow() override;
    // OpenSheetWindow
    void bringToFront() override;
    void unload() override;

    GridView* formView() const { return formView_; }
    GridView* tollView() const { return tollView_; }
    SheetToolbar* toolbar() const { return toolbar_; }
    ComboView* tenantView() const { return tenantView_; }
    ComboView* groupView() const { return groupView_; }
    LabelView* infoView() const { return infoView_; }
    // The widget that stands for the window in the main window (its sub-window, or itself).
    QWidget* frameWidget();

    // The grids' sizes follow the window's (the rules of the sheet layout, in twips).
    void applyResizeRules();

signals:
    void unloading(FrmChild* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildWidgets();
    bool isOwnWidget(QObject* object) const;
    bool alreadySeen(QObject* receiver, QEvent* event);
    bool handleKeyPreview(QKeyEvent* event);
    bool handleWheel(QObject* receiver, QWheelEvent* event);

    SheetToolbar* toolbar_ = nullptr;
    QWidget* dashboard_ = nullptr;
    QWidget* bottom_ = nullptr;
    LabelView* tenantCaption_ = nullptr;
    ComboView* tenantView_ = nullptr;
    LabelView* groupCaption_ = nullptr;
    ComboView* groupView_ = nullptr;
    LabelView* infoView_ = nullptr;
    GridView* formView_ = nullptr;
    GridView* tollView_ = nullptr;
    bool closingByCode_ = false;
    const QEvent* lastPreviewed_ = nullptr;
    QPointer<QObject> lastPreviewReceiver_;
};

} // namespace q40
