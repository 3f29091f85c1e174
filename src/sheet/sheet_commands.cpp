#include "sheet/sheet_commands.h"
#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/link_flags.h"
#include "core/lang.h"
#include "mmcapi/mmc_registry.h"
#include "core/mmc_list.h"
#include "link/item_upload.h"
#include "link/link_session.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/mmc_entries.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window_host.h"
#include <QDebug>
#include <exception>
#include <vector>

namespace q40 {

using dialogs::MsgIcon;

namespace {

constexpr int kOpUploadSingle = 0xF1;

constexpr int kTextMmcPrefix = 2016;      // "MMC " before the number of the end messages
constexpr int kTextFirstEntry = 2017;     // "... is the first item." (title 2018)
constexpr int kTextFirstTitle = 2018;
constexpr int kTextLastEntry = 2019;      // "... is the last item." (title 2020)
constexpr int kTextLastTitle = 2020;

constexpr int kTreeGroupOnLine = 6;       // shown only on-line
constexpr int kTreeGroupData = 8;

GridCommandProc& gridCommands()
{
    static GridCommandProc proc;
    return proc;
}

struct SheetSlice {
    int mmc;
    int tenant;
    int group;
};

SheetSlice sliceOf(SheetWindow& window)
{
    return {int16_t(window.txtMmc().number()), int16_t(window.lblIndex1().number()),
            int16_t(window.lblIndex2().number())};
}

int sendFailureText(SendFailure why)
{
    switch (why) {
    case SendFailure::Refused: return SheetText::SendRefused;
    case SendFailure::LinkLost: return SheetText::SendLinkLost;
    case SendFailure::NotPacked: return SheetText::SendNotPacked;
    case SendFailure::Cancelled: return SheetText::SendStopped;
    case SendFailure::NoAnswer:
    case SendFailure::None:
        break;
    }
    return SheetText::SendUnanswered;
}

// The user is told which MMC the system did not take and why; while the program is still
// on-line the sheet owes the send, and the message says how it is settled.
void reportNotSent(int mmc, SendFailure why)
{
    QString prompt = LoadTitleString(SheetText::SendFailed).arg(mmc).arg(LoadTitleString(sendFailureText(why)));
    if (gOnLine)
        prompt += QStringLiteral("\n\n") + LoadTitleString(SheetText::SendStillOwed);
    ShowMessage(prompt, SheetText::NotSentTitle, MsgIcon::Exclamation);
}

// Sends a sheet that was just saved: true when the system took every item. The first item it
// did not take ends the send, and the user is told.
bool sendSavedSheet(int mmc)
{
    const MmcProcs* procs = FindMmc(mmc);
    const std::vector<int> numbers = procs && !procs->sentItems.empty() ? procs->sentItems : std::vector<int>{mmc};
    const auto sent = [mmc](int itemId) {
        const LinkRequest request = UploadItemToSystem(itemId, kOpUploadSingle, ActiveSheetGroupIndex());
        if (!request.replyOk)
            reportNotSent(mmc, request.sendFailure);
        return request.replyOk;
    };
    for (const int number : numbers) {
        if (const MmcProcs* item = FindMmc(number); item && item->uploadItem != 0) {
            if (!sent(item->uploadItem))
                return false;
            continue;
        }
        const MmcListEntry* entry = MmcEntryAt(FirstMmcListIndex(number));
        if (!entry) {
            // Nothing can send it, now or later: no send is owed.
            ShowMessage(LoadTitleString(SheetText::NotSent).arg(number), SheetText::NotSentTitle, MsgIcon::Exclamation);
            continue;
        }
        if (!sent(entry->msg_id))
            return false;
        // A save that changes the system so that the session must end: the sheet windows close.
        if (procs && procs->sendEndsSession && procs->sendEndsSession()) {
            DisconnectFromSystem();
            return true;
        }
    }
    if (procs && procs->afterSend)
        procs->afterSend();
    return true;
}

void endMessage(int mmc, int text, int title)
{
    ShowMessage(LoadTitleString(kTextMmcPrefix) + QString::number(mmc) + LoadTitleString(text), title,
                MsgIcon::Information);
}

bool skippedOffLine(const MmcListEntry& entry)
{
    return entry.mmc_group == kTreeGroupOnLine || entry.mmc_group == kTreeGroupData;
}

} // namespace

void SelectOrigin(GridModel& grid)
{
    if (grid.rows() > 0 && grid.cols() > 0)
        grid.select(0, 0);
}

void RunSheetCommand(SheetWindow& window, int index)
{
    if (!window.tbrChild().buttonEnabled(index))
        return;
    GridModel* focused = window.focusedGrid();
    const bool clipboard = index == SheetButton::Cut || index == SheetButton::Copy || index == SheetButton::Paste;
    if (clipboard && !focused)
        return;
    try {
        const SheetSlice slice = sliceOf(window);
        switch (index) {
        case SheetButton::Save:
            SaveSheet(window);
            break;
        case SheetButton::Print:
            window.showPrintWindow();
            break;
        case SheetButton::Help:
            window.showHelp(slice.mmc);
            break;
        case SheetButton::Close:
            CloseSheet(window);
            break;
        case SheetButton::Reload:
            ReloadSheet(window);
            break;
        case SheetButton::Previous:
        case SheetButton::Next:
            MoveToPrevNextMmc(index, slice.mmc);
            break;
        case SheetButton::Cut:
        case SheetButton::Copy:
        case SheetButton::Paste:
        case SheetButton::Find:
        case SheetButton::Repeat:
            if (gridCommands())
                gridCommands()(window, index, focused);
            break;
        default:
            break;
        }
    } catch (const std::exception& e) {
        qWarning("Sheet command %d ended early: %s", index, e.what());
    }
}

SaveOutcome SaveSheet(SheetWindow& window)
{
    const SheetSlice slice = sliceOf(window);
    if (const MmcProcs* procs = FindMmc(slice.mmc); procs && procs->saveInstead) {
        procs->saveInstead();
        return SaveOutcome::Saved;
    }
    SelectOrigin(window.grdForm());
    SelectOrigin(window.grdToll());
    const SaveOutcome outcome = Update_DataToDbOfMmc(window, slice.mmc, slice.tenant, slice.group);
    if (outcome != SaveOutcome::Saved)
        return outcome;   // a failed save sends nothing and settles no debt
    if (!gOnLine) {
        window.setSendOwed(false);
        return outcome;
    }
    // Owed until the system has taken every item. The send may end the session, which closes
    // this window.
    window.setSendOwed(true);
    const bool sent = sendSavedSheet(slice.mmc);
    if (sent && IsOpenWindow(&window))
        window.setSendOwed(false);
    return sent ? SaveOutcome::Saved : SaveOutcome::NotSent;
}

bool SaveHoldsBack(SaveOutcome outcome)
{
    // Off-line again, after the link was lost, nothing is owed: the working copy has gone.
    return outcome == SaveOutcome::Failed || (outcome == SaveOutcome::NotSent && gOnLine);
}

bool SheetOwes(const SheetWindow& window)
{
    return window.sheetChanged() || (gOnLine && window.sendOwed());
}

dialogs::MsgResult AskWhatTheSheetOwes(SheetWindow& window, dialogs::MsgButtons buttons)
{
    const int mmc = ListMmcOf(int(window.txtMmc().number()));
    if (window.sheetChanged() && ConfigFileReadOnly()) {
        // Nothing can be saved into a file opened read-only: the question offers no save, only to
        // close without the changes (answered as No) or to stay with them (Cancel).
        const QString prompt = OpenedReadOnlyText(ConfigFileReadOnlyCause()) + QStringLiteral("\n\n")
                               + LoadTitleString(SheetText::ReadOnlyChanges).arg(mmc);
        return ShowMessage(prompt, SheetText::SaveQuestionTitle, MsgIcon::Exclamation, dialogs::MsgButtons::OKCancel)
                       == dialogs::MsgResult::OK
                   ? dialogs::MsgResult::No
                   : dialogs::MsgResult::Cancel;
    }
    if (window.sheetChanged())
        return ShowTextMessage(SheetText::SaveQuestion, SheetText::SaveQuestionTitle, MsgIcon::Question, buttons);
    // The changes are in the configuration already: what is owed is their send.
    QString prompt = LoadTitleString(SheetText::UnsentQuestion).arg(mmc);
    prompt += QStringLiteral("\n\n") + LoadTitleString(SheetText::UnsentYesNo);
    if (buttons == dialogs::MsgButtons::YesNoCancel)
        prompt += QLatin1Char(' ') + LoadTitleString(SheetText::UnsentCancel);
    return ShowMessage(prompt, SheetText::NotSentTitle, MsgIcon::Question, buttons);
}

bool ConfirmSheetClose(SheetWindow& window)
{
    SelectOrigin(window.grdForm());
    SelectOrigin(window.grdToll());
    if (SheetOwes(window)) {
        const dialogs::MsgResult answer = AskWhatTheSheetOwes(window, dialogs::MsgButtons::YesNo);
        if (answer == dialogs::MsgResult::Cancel)
            return false;   // the edits of a file opened read-only, kept as the user chose
        if (answer == dialogs::MsgResult::Yes && window.tbrChild().buttonEnabled(SheetButton::Save)) {
            // The window stays open when the save fails, so that the edits are not lost, and
            // when the system did not take it, so that the send stays owed.
            const SaveOutcome outcome = SaveSheet(window);
            if (!IsOpenWindow(&window))
                return false;   // the send ended the session, which closed the window
            if (SaveHoldsBack(outcome))
                return false;
        }
    }
    window.setSheetChanged(false);
    window.setSendOwed(false);
    return true;
}

bool CloseSheet(SheetWindow& window)
{
    if (!ConfirmSheetClose(window))
        return false;
    window.unload();
    return true;
}

void ReloadSheet(SheetWindow& window)
{
    const int index = FirstMmcListIndex(ListMmcOf(window.txtMmc().number()));
    if (index < 0)
        return;
    gSelectedMmc = QString::number(index);
    OpenMmcSheet();
}

void MoveToPrevNextMmc(int button, int mmc)
{
    if (!ActiveSheetWindow())
        return;
    // The save question for the sheet in front is OpenMmcSheet's: asked here as well, a No
    // (which keeps the edits marked) would be followed by the same question again.
    gSelectedMmc.clear();

    const int current = FirstMmcListIndex(ListMmcOf(mmc));
    if (current < 0)
        return;
    const int last = MmcListCount() - 1;
    int chosen = -1;
    if (button == SheetButton::Previous) {
        for (int i = current - 1; i >= 0 && chosen < 0; --i) {
            if (gOnLine || !skippedOffLine(*MmcEntryAt(i)))
                chosen = i;
        }
        if (chosen < 0) {
            endMessage(mmc, kTextFirstEntry, kTextFirstTitle);
            return;
        }
    } else if (button == SheetButton::Next) {
        for (int i = current + 1; i <= last && chosen < 0; ++i) {
            if (gOnLine || !skippedOffLine(*MmcEntryAt(i)))
                chosen = i;
        }
        if (chosen < 0) {
            endMessage(mmc, kTextLastEntry, kTextLastTitle);
            return;
        }
    } else {
        return;
    }
    gSelectedMmc = QString::number(chosen);
    OpenMmcSheet();
}

void SetGridCommandProc(GridCommandProc proc)
{
    gridCommands() = std::move(proc);
}

} // namespace q40
