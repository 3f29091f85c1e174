// The plain transfer loops of the item selection's Up/Down button (frmSelectItem.cmdButton_Click).
#include "core/globals.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "link/frame.h"
#include "link/item_upload.h"
#include "link/link_session.h"
#include "link/link_state.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/timing.h"
#include "shell/config_file.h"
#include "transfer/load_form.h"
#include "transfer/select_item_form.h"
#include "transfer/transfer_lists.h"
#include "transfer/transfer_state.h"
#include "transfer/transfer_windows.h"

namespace q40::transfer {

namespace {

constexpr int kPauseBetweenItemsMs = 20;
// Numbers of the strings that LoadTitleString fetches for the closing message boxes: kText for the
// body, kTitle for the window title.
constexpr int kTitleUploadDone = 2261;
constexpr int kTitleDownloadDone = 2274;   // the title of the download's own question
constexpr int kTextUploadDone = 2260;
constexpr int kTextDownloadDone = 2262;
constexpr int kTextTime = 20002;
constexpr int kTextUploadFailed = 2300;
constexpr int kTitleUploadFailed = 2301;
constexpr int kTextDownloadFailed = 2309;
constexpr int kTitleDownloadFailed = 2308;

// The end of a job that did not fail: on-line, the working copy is the configuration database
// again and the link forgets the job.
void endStep()
{
    // Off-line, the working copy is not reopened and gTransferMode keeps its value; only the main
    // window is enabled again.
    if (gOnLine) {
        OpenWorkingCopy();
        gTransferMode = 0;
        ResetLinkState();
    }
    SetMainWindowEnabled(true);
}

// An item was refused, not answered, or could not be sent or stored: the user learns which, and
// the program goes off-line.
void failJob(const QString& itemLine, bool upload)
{
    // The box comes first, so the transfer window with its list stays open until the user has
    // answered.
    dialogs::dialogs().messageBox(itemLine + QStringLiteral("\r\n\r\n")
                                      + LoadTitleString(upload ? kTextUploadFailed : kTextDownloadFailed),
                                  LoadTitleString(upload ? kTitleUploadFailed : kTitleDownloadFailed),
                                  dialogs::MsgIcon::Critical, dialogs::MsgButtons::OK);
    CloseLoadForm();
    gOnLine = false;
    DisconnectFromSystem();
    SetMainWindowEnabled(true);
}

// Sends or fetches the items one at a time and waits for each request. It leaves in one of three
// ways: cancelled through endStep without a message, refused through failJob, or finished with the
// time message and then endStep.
void runPlainTransfer(Direction direction)
{
    const bool upload = direction == Direction::Upload;
    LoadForm& form = LoadFormShown();
    form.lstLoad().clear();
    // The list box is filled in the same order, so line i always names gTransferItems[i]; the
    // failure message relies on this.
    gTransferItems = BuildTransferList(direction, gLoadItems, CurrentTransferConditions());
    for (int item : gTransferItems)
        form.lstLoad().addItem(GetTreeText(item));
    const qint64 start = TickCount();
    const int n = int(gTransferItems.size());
    for (int i = 0; i < n; ++i) {
        // Fetched anew in each round and again after the request, because the window can be closed
        // while the link is waiting and a pointer kept from before would then be stale.
        LoadForm* shown = CurrentLoadForm();
        if (!shown)
            break;
        shown->showItem(i, shown->lstLoad().listCount());
        const int item = gTransferItems[size_t(i)];
        // The first position is tested before the last, so a list of one item goes out as
        // OpUploadFirst. Three items give first, middle, last. A download does not use the value.
        const int op = i == 0 ? link::OpUploadFirst : i == n - 1 ? link::OpUploadLast
                                                                 : link::OpUploadMiddle;
        const LinkRequest request = upload ? UploadItemToSystem(item, op)
                                           : SendRequestAndWait(item, link::SubWholeItem, QString());
        shown = CurrentLoadForm();
        // Cancelling is tested before replyOk, so a request the user broke off does not show up as
        // a failure. The null test also has to stand before cancelRequested and before the use of
        // the window further down.
        if (request.cancelled || !shown || shown->cancelRequested()) {
            CloseLoadForm();
            endStep();
            return;
        }
        if (!request.replyOk) {
            failJob(shown->lstLoad().list(i), upload);
            return;
        }
        timing::pause(timing::scaledMs(kPauseBetweenItemsMs));
    }
    if (upload)
        gUploadDone = true;
    CloseLoadForm();
    // Taken before the message box opens, so the time the user spends reading it does not count.
    // The division drops the rest: 1999 ms gives 1 second.
    const int seconds = int((TickCount() - start) / 1000);
    dialogs::dialogs().messageBox(LoadTitleString(upload ? kTextUploadDone : kTextDownloadDone) + QStringLiteral("\r\n")
                                      + LoadTitleString(kTextTime) + TransferTimeText(seconds),
                                  LoadTitleString(upload ? kTitleUploadDone : kTitleDownloadDone),
                                  dialogs::MsgIcon::Information, dialogs::MsgButtons::OK);
    endStep();
}

} // namespace

void RunTransferJob(int button)
{
    SetMainWindowEnabled(false);
    // Any button but 0 abandons the job; endStep enables the main window that was disabled just
    // above.
    if (button != 0) {
        endStep();
        return;
    }
    try {
        if (gTransferMode == 1) {
            CloseLoadForm();
            if (gVerifyAfterUpload) {
                // The verifying upload runs from the new window's own method, and this path
                // returns without calling endStep.
                OpenLoadForm().UploadAndVerify();
                return;
            }
            runPlainTransfer(Direction::Upload);
        } else if (gTransferMode == 2) {
            runPlainTransfer(Direction::Download);
        } else {
            endStep();
        }
    } catch (const std::exception&) {
        // An exception ends the job the way cancelling does: its text is not shown, and
        // CloseLoadForm does nothing if no window was opened yet.
        CloseLoadForm();
        endStep();
    }
}

} // namespace q40::transfer
