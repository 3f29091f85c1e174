/*
 * Keeps the one installed window host and asks it which sheet windows are active or open. It holds
 * a bare pointer and never deletes it.
 */
#include "sheet/sheet_window_host.h"
#include <algorithm>

namespace q40 {

namespace {
SheetWindowHost* installedHost = nullptr;
} // namespace

SheetWindowHost* sheetWindowHost() { return installedHost; }

void setSheetWindowHost(SheetWindowHost* host) { installedHost = host; }

SheetWindow* ActiveSheetWindow()
{
    if (!installedHost)
        return nullptr;
    OpenSheetWindow* active = installedHost->activeChild();
    return active ? active->asSheetWindow() : nullptr;
}

bool IsOpenWindow(const OpenSheetWindow* window)
{
    // Without a host there is no list to search, so every pointer counts as open, even null.
    if (!installedHost)
        return true;
    const std::vector<OpenSheetWindow*> windows = installedHost->openWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

} // namespace q40
