/*
 * Fills a CommandWindows table with the functions that open the real windows and hands it over in
 * a single SetCommandWindows call, so the commands can reach those windows through pointers and
 * need no widget headers of their own.
 */
#include "shell/ui/install_windows.h"
#include "fileupload/ui/file_upload_window.h"
#include "link/ui/frm_link.h"
#include "print/ui/frm_report.h"
#include "shell/command_windows.h"
#include "shell/ui/file_open.h"
#include "shell/ui/frm_pw.h"
#include "transfer/ui/frm_select_item.h"
#include "transfer/ui/transfer_views.h"

namespace q40 {

void InstallWindows()
{
    CommandWindows windows;
    windows.fileNewOrOpen = &FileNewOrOpen;
    windows.passcodeDialog = &ShowPasscodeDialog;
    windows.siteListDialog = &ShowSiteListDialog;
    windows.compareVirtualCabinet = &CompareVirtualCabinetCommand;
    windows.report = &ReportForEachMMC;
    windows.fileUploadDialog = &ShowFileUploadDialog;
    windows.selectItemDialog = &ShowSelectItemDialog;
    SetCommandWindows(std::move(windows));
}

} // namespace q40
