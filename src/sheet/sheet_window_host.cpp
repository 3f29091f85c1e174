#include "sheet/sheet_window_host.h"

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

} // namespace q40
