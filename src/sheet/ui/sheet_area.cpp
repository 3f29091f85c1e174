#include "sheet/ui/sheet_area.h"
#include "platform/ui/qt_clipboard.h"
#include "sheet/grid_commands.h"
#include "sheet/layout_exception_procs.h"
#include "sheet/ui/frm_child.h"
#include "sheet/ui/frm_select_port.h"
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <memory>

namespace q40 {

namespace {

// The control of a window that holds the keyboard focus while the window is in front.
QWidget* focusControlOf(QWidget* window)
{
    const auto takesFocus = [window](QWidget* w) {
        return w && window->isAncestorOf(w) && w->isVisibleTo(window) && w->isEnabled()
               && (w->focusPolicy() & Qt::TabFocus);
    };
    if (QWidget* last = window->focusWidget(); takesFocus(last))
        return last;
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (takesFocus(w))
            return w;
    }
    return nullptr;
}

} // namespace

void BringChildToFront(QWidget* window)
{
    if (!window)
        return;
    QWidget* frame = window;
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
        frame = sub;
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    }
    frame->raise();
    if (frame->isWindow())
        frame->activateWindow();
    // The keyboard focus goes with the window in front. Whenever the main window becomes the
    // active window again (the busy box or a message box gone), Qt gives the focus back to the
    // control that had it last, and the area puts the window holding that control in front.
    // The area's own activation hands the focus to the first control of the window's focus
    // chain, the tenant selector, which the system and network sheets hide: it cannot take
    // the focus, the focus stayed with the sheet opened before, and that sheet came back to
    // the front.
    if (QWidget* control = focusControlOf(window))
        control->setFocus(Qt::OtherFocusReason);
}

SheetArea::SheetArea(QMdiArea* area, QObject* parent) : QObject(parent), area_(area)
{
    if (area_)
        connect(area_, &QMdiArea::subWindowActivated, this, &SheetArea::onSubWindowActivated);
}

SheetArea::~SheetArea()
{
    if (sheetWindowHost() == this)
        setSheetWindowHost(nullptr);
}

std::vector<OpenSheetWindow*> SheetArea::openWindows() const
{
    std::vector<OpenSheetWindow*> open;
    for (const Entry& e : windows_) {
        if (e.widget)
            open.push_back(e.window);
    }
    return open;
}

OpenSheetWindow* SheetArea::activeChild() const
{
    if (frontOrder_.empty())
        return nullptr;
    QWidget* front = frontOrder_.back();
    if (!front)
        return nullptr;   // another kind of window is in front
    for (const Entry& e : windows_) {
        if (e.widget == front)
            return e.window;
    }
    return nullptr;
}

QWidget* SheetArea::widgetOf(const OpenSheetWindow* window) const
{
    for (const Entry& e : windows_) {
        if (e.window == window)
            return e.widget;
    }
    return nullptr;
}

SheetWindow* SheetArea::createSheetWindow()
{
    auto* window = new FrmChild;
    windows_.push_back({window, window});
    connect(window, &QObject::destroyed, this, [this, window] { forget(window); });
    connect(window, &FrmChild::unloading, this, [this](FrmChild* w) { forget(w); });
    window->initialise();
    return window;
}

void SheetArea::showSheetWindow(SheetWindow& sheet)
{
    auto* window = dynamic_cast<FrmChild*>(&sheet);
    if (!window)
        return;
    if (area_) {
        QMdiSubWindow* sub = area_->addSubWindow(window);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->setWindowTitle(window->caption());
        sub->showMaximized();
    } else {
        window->installEventFilter(this);
        window->show();
    }
    BringChildToFront(window);
    activate(window);
}

void SheetArea::discardSheetWindow(SheetWindow& sheet)
{
    auto* window = dynamic_cast<FrmChild*>(&sheet);
    if (!window)
        return;
    window->discarded();
    forget(window);
    delete window;
}

SelectPortWindow* SheetArea::openSelectPortWindow()
{
    auto* window = new FrmSelectPort;
    window->initialise();
    // With nothing to choose from, the window is never shown: the notice comes alone.
    if (window->lbSource().listCount() == 0)
        return window;
    addFamilyWindow(window, window);
    if (area_)
        window->frameWidget()->showMaximized();
    return window;
}

void SheetArea::addFamilyWindow(QWidget* widget, OpenSheetWindow* window)
{
    windows_.push_back({widget, window});
    connect(widget, &QObject::destroyed, this, [this, widget] { forget(widget); });
    if (area_) {
        QMdiSubWindow* sub = area_->addSubWindow(widget);
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->show();
    } else {
        widget->installEventFilter(this);
        widget->show();
    }
    BringChildToFront(widget);
    activate(widget);
}

void SheetArea::activate(QWidget* widget)
{
    frontOrder_.erase(std::remove(frontOrder_.begin(), frontOrder_.end(), widget), frontOrder_.end());
    frontOrder_.push_back(widget);
    if (auto* sheet = dynamic_cast<FrmChild*>(widget))
        sheet->activated();
}

void SheetArea::forget(QWidget* widget)
{
    const bool wasFront = !frontOrder_.empty() && frontOrder_.back() == widget;
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(),
                                  [widget](const Entry& e) { return e.widget == widget || !e.widget; }),
                   windows_.end());
    frontOrder_.erase(std::remove(frontOrder_.begin(), frontOrder_.end(), widget), frontOrder_.end());
    // The window that was in front before this one comes to the front.
    if (wasFront && !frontOrder_.empty()) {
        QWidget* next = frontOrder_.back();
        if (next)
            BringChildToFront(next);
        activate(next);
    }
}

void SheetArea::onSubWindowActivated(QMdiSubWindow* sub)
{
    // Null means the main window lost the focus: the child in front stays the same.
    if (!sub)
        return;
    QWidget* widget = sub->widget();
    const bool ours = std::any_of(windows_.begin(), windows_.end(), [widget](const Entry& e) { return e.widget == widget; });
    if (ours) {
        activate(widget);
    } else {
        // Some other window of the main window is in front: no sheet window is.
        frontOrder_.erase(std::remove(frontOrder_.begin(), frontOrder_.end(), nullptr), frontOrder_.end());
        frontOrder_.push_back(nullptr);
    }
}

bool SheetArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        if (auto* widget = qobject_cast<QWidget*>(watched))
            activate(widget);
    }
    return QObject::eventFilter(watched, event);
}

void InstallSheetArea(QMdiArea* area)
{
    // The sheet windows' layout exceptions and grid commands, on the desktop's clipboard.
    InstallLayoutExceptions();
    InstallGridCommands();
    InstallQtClipboard();
    static std::unique_ptr<SheetArea> installed;
    installed = std::make_unique<SheetArea>(area);
    setSheetWindowHost(installed.get());
}

} // namespace q40
