#pragma once
#include <functional>

// The windows of the transfer jobs that stay open while a job runs: the transfer window (frmLoad)
// and the table comparison view (frmData). The models live here; the widgets that draw them are
// made by the hooks that transfer/ui installs, so the jobs run the same with or without a screen.
namespace q40::transfer {

class LoadForm;
class TableCompareForm;
class CabinetCompareForm;

struct TransferWindowViews {
    std::function<void(LoadForm&)> showLoad;      // modeless, over the main window
    std::function<void(LoadForm&)> closeLoad;
    std::function<void(TableCompareForm&)> showTableCompare;
    std::function<void(TableCompareForm&)> closeTableCompare;
    std::function<void(CabinetCompareForm&)> showCabinetCompare;   // modeless
    std::function<void(CabinetCompareForm&)> closeCabinetCompare;
};
void SetTransferWindowViews(TransferWindowViews views);

// The transfer window in hand; null when none is open.
LoadForm* CurrentLoadForm();
// Unloads an open transfer window, makes a fresh one, lays it out and shows it.
LoadForm& OpenLoadForm();
// The transfer window if it is open, else a fresh one.
LoadForm& LoadFormShown();
// Unloads the transfer window (the main window is enabled again). Safe from its own handlers.
void CloseLoadForm();

// The table comparison view in hand; null when none is open.
TableCompareForm* CurrentTableCompareForm();
// Unloads an open view and shows a fresh one for the MMC table `table` of the file gFilePath
// against the working copy; its closing enables the transfer window again.
void OpenTableCompareForm(int table);
void CloseTableCompareForm();

// The comparison window shown before an upload or on request (frmCompare, frmCompareVirtual);
// null when none is shown.
CabinetCompareForm* CurrentCabinetCompareForm();
// OK (0) or Close (1) of the comparison window: it closes; before an upload OK goes on to the
// item selection and Close abandons the upload (the working copy is the configuration database
// again); after the virtual-cabinet comparison Close takes the link off-line.
void CabinetCompareButton(int index);
// The window of a comparison form, through the views installed.
void ShowCabinetCompareWindow(CabinetCompareForm& form);
void CloseCabinetCompareWindow(CabinetCompareForm& form);
// Shows the virtual-cabinet comparison of the working copy, or tells that nothing differs.
void CompareVirtualCabinet();

} // namespace q40::transfer
