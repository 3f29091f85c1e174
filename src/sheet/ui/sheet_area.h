#pragma once
#include "sheet/sheet_window_host.h"
#include <QMdiArea>
#include <QObject>
#include <QPointer>
#include <vector>

class QMdiSubWindow;
class QWidget;

namespace q40 {

class FrmChild;

// The sheet windows of the main window's multiple-document area. It keeps the windows of the
// sheet family in the order they were opened and follows which one is in front itself (the
// area forgets its active child whenever the main window loses the focus). Without an area,
// sheet windows are top-level windows.
class SheetArea : public QObject, public SheetWindowHost {
    Q_OBJECT
public:
    explicit SheetArea(QMdiArea* area, QObject* parent = nullptr);
    ~SheetArea() override;

    std::vector<OpenSheetWindow*> openWindows() const override;
    OpenSheetWindow* activeChild() const override;
    SheetWindow* createSheetWindow() override;
    void showSheetWindow(SheetWindow& window) override;
    void discardSheetWindow(SheetWindow& window) override;
    SelectPortWindow* openSelectPortWindow() override;

    // Shows another window of the sheet family (the partial-setting window) as a child of the
    // area and counts it among the open windows until it closes.
    void addFamilyWindow(QWidget* widget, OpenSheetWindow* window);

    QMdiArea* area() const { return area_; }

private:
    struct Entry {
        QPointer<QWidget> widget;
        OpenSheetWindow* window;
    };
    void activate(QWidget* widget);
    void forget(QWidget* widget);
    QWidget* widgetOf(const OpenSheetWindow* window) const;
    void onSubWindowActivated(QMdiSubWindow* sub);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QMdiArea> area_;
    std::vector<Entry> windows_;       // in the order opened
    std::vector<QWidget*> frontOrder_; // the last is in front
};

// Puts a child window of the main window (a window of the sheet family, or any window of the
// area) in front: its frame becomes the area's active child, or the active window when it has
// no area, and the window's own control gets the keyboard focus: the one that had it last, else
// the first visible control that takes it. Every road that shows or chooses a window comes here.
void BringChildToFront(QWidget* window);

// Makes the main window's area the home of the sheet windows (the main window calls it once,
// when it is built). With null, sheet windows open as top-level windows.
void InstallSheetArea(QMdiArea* area);

} // namespace q40
