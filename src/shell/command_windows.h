#pragma once
#include <functional>

// The windows that the widget-free commands open: the main window's menu commands
// (shell/menu_commands.h) and the transfer's road to an upload (transfer/cabinet_compare_flow.h).
// The windows lie above them, so the windows layer installs these when the program starts
// (InstallWindows, shell/ui/install_windows.h); a program without windows leaves them empty, and
// a command then opens nothing.
namespace q40 {

struct CommandWindows {
    std::function<void(int mode)> fileNewOrOpen;   // the file dialog: 0 New, 1 Open, 3 Save As (FileNewOrOpen)
    std::function<void()> passcodeDialog;          // frmPW, modal (ShowPasscodeDialog)
    std::function<void()> siteListDialog;          // frmLink, modal (ShowSiteListDialog)
    std::function<void()> compareVirtualCabinet;   // frmCompareVirtual (CompareVirtualCabinetCommand)
    std::function<void(int mmcNo, int group, int report)> report;   // the report window (ReportForEachMMC)
    std::function<void()> fileUploadDialog;        // frmFileUpload, modal (ShowFileUploadDialog)
    std::function<void()> selectItemDialog;        // frmSelectItem, modal: the items of a transfer (ShowSelectItemDialog)
};

void SetCommandWindows(CommandWindows windows);
const CommandWindows& commandWindows();

} // namespace q40
