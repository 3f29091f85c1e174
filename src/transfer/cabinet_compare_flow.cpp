// What opens and closes the comparison windows: before an upload (StartUploadComparison, called by
// the passcode dialog) and the virtual-cabinet comparison of the Link menu.
#include "transfer/cabinet_compare_flow.h"
#include "core/globals.h"
#include "core/lang.h"
#include "link/link_session.h"
#include "link/link_state.h"
#include "link/online.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"
#include "shell/command_windows.h"
#include "shell/config_file.h"
#include "transfer/cabinet_compare_form.h"
#include "transfer/transfer_windows.h"

namespace q40::transfer {

namespace {

constexpr int kTextRefetchFailed = 2227;
constexpr int kTitleRefetchFailed = 2228;
constexpr int kTextNothingDiffers = 30101;
constexpr int kTextVirtualCabinetVersion = 30102;
constexpr int kTextProgramName = 112;
constexpr int kVersion410 = 410;

// The form on display, or null. show sets it and CabinetCompareButton clears it, so one comparison
// is tracked at a time.
CabinetCompareForm* gCabinetForm = nullptr;

// The item selection, and after a plain upload that ran to its end the base items again.
void continueUpload()
{
    if (const auto& selectItems = commandWindows().selectItemDialog)
        selectItems();
    // The fetch runs only while on-line and after a finished upload; without both, the condition
    // stops early and nothing is asked of the system. A failed fetch takes the program off-line
    // before the message appears.
    if (gOnLine && gUploadDone && !FetchBaseItemsFromSystem().replyOk) {
        gOnLine = false;
        DisconnectFromSystem();
        dialogs::dialogs().messageBox(LoadTitleString(kTextRefetchFailed), LoadTitleString(kTitleRefetchFailed),
                                      dialogs::MsgIcon::Critical, dialogs::MsgButtons::OK);
    }
}

void abandonUpload()
{
    OpenWorkingCopy();
    gTransferMode = 0;
}

void show(CabinetCompareForm* form)
{
    gCabinetForm = form;
    ShowCabinetCompareWindow(*form);
}

} // namespace

CabinetCompareForm* CurrentCabinetCompareForm()
{
    return gCabinetForm;
}

void CabinetCompareButton(int index)
{
    CabinetCompareForm* form = gCabinetForm;
    // Index 0 is OK and has no effect while the form shows a notice, which leaves OK disabled.
    if (!form || (index == 0 && !form->okEnabled()))
        return;
    // Cleared before the window closes, so a second call during the closing finds no form and
    // returns.
    gCabinetForm = nullptr;
    CloseCabinetCompareWindow(*form);
    const CabinetCompareForm::Kind kind = form->kind();
    // Deletion waits for the event loop, so a handler of this form that is still running can
    // finish.
    form->deleteLater();
    if (kind == CabinetCompareForm::Kind::CardsAndPorts) {
        if (index == 0)
            continueUpload();
        else
            abandonUpload();
    } else if (index == 1) {
        // For the virtual cabinet OK just closes the window; index 1 also ends the connection.
        DisconnectFromSystem();
    }
}

void CompareVirtualCabinet()
{
    if (gDbVersion < kVersion410) {
        dialogs::dialogs().messageBox(LoadTitleString(kTextVirtualCabinetVersion), LoadTitleString(kTextProgramName),
                                      dialogs::MsgIcon::Information, dialogs::MsgButtons::OK);
        return;
    }
    // The form has no parent: it is deleted here when nothing differs, otherwise by
    // CabinetCompareButton once it has been shown.
    auto* form = new CabinetCompareForm(CabinetCompareForm::Kind::VirtualCabinet);
    if (form->load(paths::workDbPath(), QString()) == CabinetCompareForm::Result::NothingDiffers) {
        delete form;
        dialogs::dialogs().messageBox(LoadTitleString(kTextNothingDiffers), LoadTitleString(kTextProgramName),
                                      dialogs::MsgIcon::Information, dialogs::MsgButtons::OK);
        return;
    }
    show(form);
}

} // namespace q40::transfer

namespace q40 {

void StartUploadComparison()
{
    using namespace transfer;
    auto* form = new CabinetCompareForm(CabinetCompareForm::Kind::CardsAndPorts);
    // A notice takes the same way as differences: the window is shown and the upload waits for a
    // button.
    if (form->load(paths::workDbPath(), gFilePath) == CabinetCompareForm::Result::NothingDiffers) {
        delete form;
        continueUpload();
        return;
    }
    show(form);
}

} // namespace q40
