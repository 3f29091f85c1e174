#pragma once
#include "sheet/sheet_window.h"
#include <vector>

namespace q40 {

class SelectPortWindow;

// Where sheet windows live: the main window's multiple-document area (or, in tests, a
// stand-in). The opening procedure and the commands reach the windows only through this, so
// they stay free of widgets.
class SheetWindowHost {
public:
    virtual ~SheetWindowHost() = default;
    // The open windows of the sheet family, in the order they were created.
    virtual std::vector<OpenSheetWindow*> openWindows() const = 0;
    // The main window's active child when it is a window of the sheet family; null when there
    // is none or the active child is some other window.
    virtual OpenSheetWindow* activeChild() const = 0;
    // Creates a sheet window; its initialisation lays out and fills the sheet of the MMC that
    // gSelectedMmc names. The window is not shown yet.
    virtual SheetWindow* createSheetWindow() = 0;
    // Shows a window made by createSheetWindow, modeless, as the active child.
    virtual void showSheetWindow(SheetWindow& window) = 0;
    // Drops a window made by createSheetWindow without showing it.
    virtual void discardSheetWindow(SheetWindow& window) { window.discarded(); }
    // Creates the partial-setting window for the MMC named by gSelectedMmc (its initialisation
    // fills its lists) and shows it, unless its list of entries is empty; null when this host
    // has none.
    virtual SelectPortWindow* openSelectPortWindow() { return nullptr; }
};

// The host in use; null until the main window (or a test) installs one.
SheetWindowHost* sheetWindowHost();
void setSheetWindowHost(SheetWindowHost* host);

// The active child when it is a sheet window ("frmChild"), else null.
SheetWindow* ActiveSheetWindow();

// Whether the window is still among the open ones. Code that waited for the system asks before
// it touches its window again: the loss of the link closes every sheet window meanwhile. The
// pointer is only compared, never followed. Without a host (a window a test made on its own)
// there is no list, and the window counts as open.
bool IsOpenWindow(const OpenSheetWindow* window);

} // namespace q40
