// The one road from a chosen MMC to its sheet window (OpenMmcSheet): the items fetched from the
// system first (FetchMmcFromSystem), then the window (ShowNewMmcSheet); and closing every sheet
// window.
#include "sheet/open_mmc_sheet.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/mmc_list.h"
#include "core/request_list.h"
#include "core/wait_message.h"
#include "link/online.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/card_config.h"
#include "sheet/mmc_entries.h"
#include "sheet/partial_setting_lists.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window_host.h"
#include <QDebug>
#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace q40 {

using dialogs::MsgIcon;

namespace {

constexpr int kMaxOpenSheets = 10;
constexpr int kTextTooManySheets = 2320;   // title 2321
constexpr int kTextTooManySheetsTitle = 2321;
constexpr int kTextProgramName = 112;      // the title of the refusals below

// The hotel group of the tree (7) stays closed without option 5; an MMC's own description says
// what else keeps it closed (MmcProcs::closedNow).
constexpr int kHotelTreeGroup = 7;

std::optional<std::pair<int, int>> closedNow(const MmcListEntry& entry)
{
    if (entry.mmc_group == kHotelTreeGroup && !gOptOn5)
        return std::pair{2322, 2323};
    if (const MmcProcs* procs = FindMmc(entry.mmc_no); procs && procs->closedNow)
        return procs->closedNow();
    return std::nullopt;
}

bool isSheetFamily(const OpenSheetWindow& window)
{
    const QString name = window.formName();
    return name == QLatin1String("frmChild") || name == QLatin1String("frmSelectPort");
}

bool isOpen(const SheetWindowHost& host, const OpenSheetWindow* window)
{
    const std::vector<OpenSheetWindow*> windows = host.openWindows();
    return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// A window of the same MMC: a sheet window is closed so that the MMC opens anew (after its
// unsaved edits were offered for saving); a partial-setting window is only brought to the
// front. Returns false when the opening ends here.
bool settleWindowOfSameMmc(SheetWindowHost& host, int mmc)
{
    int seen = 0;
    const std::vector<OpenSheetWindow*> windows = host.openWindows();
    for (OpenSheetWindow* window : windows) {
        if (!isSheetFamily(*window))
            continue;
        ++seen;
        if (ListMmcOf(window->mmcText().toInt()) == mmc) {
            window->bringToFront();
            SheetWindow* sheet = window->asSheetWindow();
            if (!sheet)
                return false;   // the partial-setting window of this MMC is in front now
            if (!ConfirmSheetClose(*sheet)) {
                gSelectedMmc.clear();
                return false;   // its save failed: the window stays, with its edits
            }
            // An on-line save may have ended the session, which closes every sheet window.
            if (isOpen(host, window))
                sheet->unload();
            return true;
        }
        if (seen == gOpenSheetCount)
            break;
    }
    return true;
}

} // namespace

void OpenMmcSheet()
{
    const MmcListEntry* chosen = SelectedMmcEntry();
    SheetWindowHost* host = sheetWindowHost();
    if (!chosen || !host)
        return;
    const MmcListEntry entry = *chosen;

    if (!settleWindowOfSameMmc(*host, entry.mmc_no))
        return;

    if (gOpenSheetCount > 0) {
        if (SheetWindow* active = ActiveSheetWindow()) {
            SelectOrigin(active->grdForm());
            SelectOrigin(active->grdToll());
            // A No leaves that window's edits marked: it stays open with them. Cancel, offered
            // for edits that a file opened read-only cannot take, stays with them in front.
            if (active->sheetChanged()) {
                const dialogs::MsgResult answer = AskWhatTheSheetOwes(*active, dialogs::MsgButtons::YesNo);
                if (answer == dialogs::MsgResult::Cancel) {
                    gSelectedMmc.clear();
                    return;
                }
                if (answer == dialogs::MsgResult::Yes)
                    RunSheetCommand(*active, SheetButton::Save);
            }
        }
    }

    if (gOpenSheetCount >= kMaxOpenSheets) {
        ShowTextMessage(kTextTooManySheets, kTextTooManySheetsTitle, MsgIcon::Information);
        gSelectedMmc.clear();
        return;
    }

    if (const std::optional<std::pair<int, int>> closed = closedNow(entry)) {
        ShowMessage(LoadTitleString(closed->first) + QStringLiteral("\r\n") + LoadTitleString(closed->second),
                    kTextProgramName, MsgIcon::Information);
        gSelectedMmc.clear();
        return;
    }

    if (gPortBase && IsSpecialMmc(entry.mmc_no)) {
        OpenSelectPortWindow();
        return;
    }
    FetchMmcFromSystem();
}

void FetchMmcFromSystem()
{
    const QString selected = gSelectedMmc;
    bool isIndex = false;
    const int index = selected.trimmed().toInt(&isIndex);
    const std::optional<MmcListEntryInfo> entry = isIndex ? GetMmcListEntry(index) : std::nullopt;
    if (!entry || !link::FetchMmcItems(*entry)) {
        gSelectedMmc.clear();
        return;
    }
    // The new window reads gSelectedMmc while it is created and shown.
    if (ShowNewMmcSheet())
        ++gOpenSheetCount;
    gSelectedMmc.clear();
    HideWaitMessage();
}

bool ShowNewMmcSheet()
{
    // The last step of FetchMmcFromSystem: the window reads gSelectedMmc while it is made.
    SheetWindowHost* host = sheetWindowHost();
    if (!host)
        return false;
    SheetWindow* window = host->createSheetWindow();
    if (!window)
        return false;
    if (window->readFailed()) {
        // The user was told the file is damaged; an empty sheet would say there is nothing in it.
        host->discardSheetWindow(*window);
        return false;
    }
    host->showSheetWindow(*window);
    return true;
}

int ActiveSheetGroupIndex()
{
    SheetWindow* window = ActiveSheetWindow();
    return window ? window->cboGroup().listIndex() : -1;
}

void CloseAllSheets()
{
    SheetWindowHost* host = sheetWindowHost();
    if (host) {
        try {
            const std::vector<OpenSheetWindow*> windows = host->openWindows();
            for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
                if (isSheetFamily(**it))
                    (*it)->unload();
            }
        } catch (const std::exception& e) {
            qWarning("Closing the sheet windows ended early: %s", e.what());
            return;
        }
    }
    gOpenSheetCount = 0;
    // The card sheet is gone with the others: its arrays must not reach another configuration.
    ResetCardConfig();
}

QList<int> MmcsOfSheetsThatOwe()
{
    QList<int> mmcs;
    if (SheetWindowHost* host = sheetWindowHost()) {
        for (OpenSheetWindow* open : host->openWindows()) {
            SheetWindow* sheet = open->asSheetWindow();
            const int mmc = sheet ? ListMmcOf(int(sheet->txtMmc().number())) : 0;
            if (sheet && SheetOwes(*sheet) && !mmcs.contains(mmc))
                mmcs << mmc;
        }
    }
    return mmcs;
}

bool SaveChangedSheetsFirst()
{
    SheetWindowHost* host = sheetWindowHost();
    if (!host)
        return true;
    for (OpenSheetWindow* open : host->openWindows()) {
        // A save on-line may end the session, which closes every sheet window.
        if (!isOpen(*host, open))
            continue;
        SheetWindow* sheet = open->asSheetWindow();
        if (!sheet || !SheetOwes(*sheet))
            continue;
        sheet->bringToFront();
        // No leaves the edits marked: the caller closes the windows without asking again, and
        // a command that goes no further (a file dialog cancelled) keeps them.
        const dialogs::MsgResult answer = AskWhatTheSheetOwes(*sheet, dialogs::MsgButtons::YesNoCancel);
        if (answer == dialogs::MsgResult::Cancel)
            return false;
        if (answer == dialogs::MsgResult::Yes && sheet->tbrChild().buttonEnabled(SheetButton::Save)
            && SaveHoldsBack(SaveSheet(*sheet)))
            return false;
    }
    return true;
}

} // namespace q40
