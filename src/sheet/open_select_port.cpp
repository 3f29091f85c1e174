// The partial-setting road of OpenMmcSheet: the window that lets the user choose the ports or
// items to work on before the sheet is fetched and opened.
#include "core/globals.h"
#include "core/lang.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/select_port_window.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window_host.h"

namespace q40 {

void OpenSelectPortWindow()
{
    SheetWindowHost* host = sheetWindowHost();
    SelectPortWindow* window = host ? host->openSelectPortWindow() : nullptr;
    if (!window) {
        // A host without the window (no document area) opens the whole sheet.
        FetchMmcFromSystem();
        return;
    }
    ++gOpenSheetCount;
    if (window->lbSource().listCount() == 0) {
        // Said of the MMC chosen, before any window of it shows; the window in front stays so.
        ShowMessage(LoadTitleString(SheetText::NothingToChoose).arg(window->mmcText()), SheetText::EmptySheetTitle,
                    dialogs::MsgIcon::Information);
        window->unload();
    }
}

} // namespace q40
