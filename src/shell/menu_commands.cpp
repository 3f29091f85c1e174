/*
 * Runs the menu commands that open and close files, drive the link and list the reports. The
 * windows they need come from commandWindows(), and one that is not installed is passed over. The
 * file and link commands offer unsaved sheet edits first and go no further on Cancel.
 * gTransferMode carries the direction of a transfer into the file commands: 0 for none, 1 for
 * upload, 2 for download. A file upload asked for off-line takes two passes through
 * FileUploadCommand, joined by gFileUploadPending.
 */
#include "shell/menu_commands.h"
#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "fileupload/file_upload_commands.h"
#include "link/link_session.h"
#include "link/link_state.h"
#include "mmcapi/mmc_registry.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"
#include "shell/command_windows.h"
#include "shell/config_file.h"
#include "sheet/open_mmc_sheet.h"
#include <algorithm>

namespace q40 {

using dialogs::MsgButtons;
using dialogs::MsgIcon;
using dialogs::MsgResult;

namespace {

constexpr int kTextProgramName = 112;
constexpr int kTextNoIpAddress = 2150;
constexpr int kTitleSystemRefused = 2158;
constexpr int kTitleLink = 2228;
constexpr int kTextFileUploadQuestion1 = 2232;
constexpr int kTextFileUploadQuestion2 = 2231;
constexpr int kTitleDownload = 2274;
constexpr int kTextDownloadQuestion[] = {9192, 9193, 9194};
constexpr int kTextFileUploadWait = 9197;
constexpr int kTextPleaseWait = 343;
constexpr int kTextVersionRefused = 9330;
constexpr int kTextSystemRefused = 9334;
constexpr int kLinkPort = 5000;
constexpr int kTitleImport = 280;
constexpr int kTextNoConfiguration = 31710;

// Opens one of the windows the windows layer installed; nothing without it.
template <typename Window, typename... Args>
void openWindow(const Window& window, Args... args)
{
    if (window)
        window(args...);
}

MsgResult message(int prompt, int title, MsgIcon icon, MsgButtons buttons = MsgButtons::OK)
{
    return dialogs::dialogs().messageBox(LoadTitleString(prompt), LoadTitleString(title), icon, buttons);
}

QString splitVersion(int version)
{
    // 411 becomes 4.11 and 1205 becomes 12.05; with two digits or fewer nothing stands before the
    // dot, so 11 becomes .11.
    const QString digits = QString::number(version);
    const int cut = qMax(0, int(digits.size()) - 2);
    return digits.left(cut) + QLatin1Char('.') + digits.mid(cut);
}

void linkOnLine()
{
    if (gIpAddr.isEmpty()) {
        message(kTextNoIpAddress, kTitleLink, MsgIcon::Information);
        return;
    }
    // A failed copy is reported by CreateWorkDatabase; the link must not start on a stale copy.
    if (!CreateWorkDatabase(paths::workDbPath()))
        return;
    if (!ConnectToSystem(kLinkPort))
        return;
    // Set before the check, because on-line SystemValidCheck judges the system's identity record
    // instead of a file.
    gOnLine = true;
    const int check = SystemValidCheck();
    // Only a passed check keeps the link up; the passcode dialog carries on from here.
    if (check == 0) {
        openWindow(commandWindows().passcodeDialog);
        return;
    }
    // A refusal drops the link before any message, so the system is not held while the user reads
    // it.
    DisconnectFromSystem();
    // An unreadable identity record (-1) is reported in the same words as a wrong model (1).
    if (check == 1 || check == -1) {
        message(kTextSystemRefused, kTitleSystemRefused, MsgIcon::Critical);
    } else if (check == 4) {
        const QString prompt = LoadTitleString(kTextVersionRefused) + QStringLiteral("\n\n")
                               + VersionPairText(gDbVersion, kProgramVersion);
        dialogs::dialogs().messageBox(prompt, LoadTitleString(kTextProgramName), MsgIcon::Critical, MsgButtons::OK);
    }
}

void linkDownload()
{
    // Set before the question because FileNewOrOpenCommand takes no argument for the direction;
    // Cancel puts it back to 0.
    gTransferMode = 2;
    gUploadDone = false;
    QStringList lines;
    for (int text : kTextDownloadQuestion)
        lines << LoadTitleString(text);
    const MsgResult answer = dialogs::dialogs().messageBox(lines.join(QLatin1Char('\n')), LoadTitleString(kTitleDownload),
                                                           MsgIcon::Question, MsgButtons::YesNoCancel);
    // Yes goes to File New, so the download gets a new file; No goes to File Open, for an existing
    // one.
    if (answer == MsgResult::Yes)
        FileNewOrOpenCommand(0);
    else if (answer == MsgResult::No)
        FileNewOrOpenCommand(1);
    else
        gTransferMode = 0;
}

} // namespace

void FileNewOrOpenCommand(int index)
{
    // Another configuration replaces this one: its unsaved sheet edits are offered first.
    if (!SaveChangedSheetsFirst())
        return;
    SetMainWindowEnabled(false);
    openWindow(commandWindows().fileNewOrOpen, index);
    // The file code enables the window once its dialog closes; a road that ends early (a
    // refusal, a command not in this build) must not leave it locked.
    if (!CurrentWaitMessage().shown)
        SetMainWindowEnabled(true);
}

void FileCloseCommand()
{
    // The state change closes the sheets without asking: the question comes before it.
    if (!SaveChangedSheetsFirst())
        return;
    SetProgramState(kStateClosed);
}

bool CloseSheetsForCommand()
{
    if (!SaveChangedSheetsFirst())
        return false;
    // The edits have been settled by now, so the sheets can close without a further question.
    if (gOpenSheetCount > 0)
        CloseAllSheets();
    return true;
}

bool ImportRefused()
{
    // The text doubles as the verdict: left empty, the import may run. A missing database is
    // tested first, since being read-only only matters for a file that is open.
    QString why;
    if (!gDbConfig)
        why = LoadTitleString(kTextNoConfiguration);
    else if (ConfigFileReadOnly())
        why = OpenedReadOnlyText(ConfigFileReadOnlyCause()) + QStringLiteral("\r\n") + LoadTitleString(LockText::NoImportReadOnly);
    if (why.isEmpty())
        return false;
    dialogs::dialogs().messageBox(why, LoadTitleString(kTitleImport), MsgIcon::Exclamation);
    return true;
}

void LinkMenuCommand(int index)
{
    // Cleared before the sheets are asked about, so a Cancel leaves no direction behind from an
    // earlier transfer; items 2 and 3 set it again.
    gTransferMode = 0;
    if (!CloseSheetsForCommand())
        return;
    switch (index) {
    case 0: linkOnLine(); break;
    case 1: DisconnectFromSystem(); break;
    case 2: linkDownload(); break;
    case 3:
        // An upload needs a file that exists, so this goes straight to Open without the
        // new-or-existing question of a download.
        gTransferMode = 1;
        gUploadDone = false;
        FileNewOrOpenCommand(1);
        break;
    case 5: openWindow(commandWindows().siteListDialog); break;
    case 6: openWindow(commandWindows().compareVirtualCabinet); break;
    // An index without a case, such as 4, does nothing more, but the sheets are closed by then.
    default: break;
    }
}

void FileUploadCommand()
{
    if (gFileUploadPending || gOnLine) {
        if (!gFileUploadPending) {
            const QString prompt = LoadTitleString(kTextFileUploadQuestion1) + QLatin1Char('\n')
                                   + LoadTitleString(kTextFileUploadQuestion2);
            if (dialogs::dialogs().messageBox(prompt, LoadTitleString(kTextProgramName), MsgIcon::Question,
                                              MsgButtons::YesNo)
                != MsgResult::Yes)
                return;
        }
        // The session link is given up before the upload asks for its own connection.
        DisconnectFromSystem();
        ShowWaitMessage(LoadTitleString(kTextFileUploadWait), LoadTitleString(kTextPleaseWait));
        if (RequestFileUploadConnect())
            openWindow(commandWindows().fileUploadDialog);
        else
            UnloadFileUploadDialog();
    } else {
        // The flag must be up before the link starts: the passcode dialog calls this function
        // again, and that second pass then skips the question. It has to come before
        // LinkMenuCommand returns, because the flag is cleared right after.
        gFileUploadPending = true;
        FileCloseCommand();
        LinkMenuCommand(0);
    }
    // Reached whether or not the upload or the link succeeded, so a failed attempt cannot make a
    // later command skip its question. The early return above needs no reset, as the flag is down
    // there.
    gFileUploadPending = false;
}

bool StorePartialSetting(bool on)
{
    // Unlike the language, the switch takes effect for this run even when the write fails and the
    // result is false.
    gPortBase = on;
    return SaveRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("USE_PORTBASE"),
                             on ? QStringLiteral("1") : QStringLiteral("0"));
}

bool StoreLanguage(int index)
{
    if (!SaveRegistryValue(kSettingsApp, kSectionFormDef, QStringLiteral("USE_LANG"), QString::number(index)))
        return false;
    // Held in one byte, so the index must stay within 0 to 255; 256 would become 0.
    gLangIndex = static_cast<uint8_t>(index);
    return true;
}

std::vector<ReportMenuEntry> ReportMenuEntries(int menu)
{
    std::vector<ReportMenuEntry> entries;
    for (const int mmc : DescribedMmcs()) {
        // Menus count from 1 and report groups from 0: menu 1 takes the reports of group 0, menu 4
        // those of group 3.
        const std::optional<MmcReport>& report = FindMmc(mmc)->report;
        if (report && int(report->menu) == menu - 1)
            entries.push_back({mmc, int(report->menu), report->number, QString::fromUtf8(report->menuText)});
    }
    // The entries were gathered by MMC, but the menu lists them by report number. Numbers should
    // differ within a menu, since std::sort promises no order among equals.
    std::sort(entries.begin(), entries.end(),
              [](const ReportMenuEntry& a, const ReportMenuEntry& b) { return a.report < b.report; });
    return entries;
}

std::optional<ReportMenuEntry> ReportMenuEntryFor(int menu, int index)
{
    // The index is a position in this sorted list, not a report number.
    const std::vector<ReportMenuEntry> entries = ReportMenuEntries(menu);
    if (index < 0 || index >= int(entries.size()))
        return std::nullopt;
    return entries[size_t(index)];
}

void ReportMenuCommand(int menu, int index)
{
    if (const auto entry = ReportMenuEntryFor(menu, index))
        openWindow(commandWindows().report, entry->mmcNo, entry->group, entry->report);
}

QString VersionPairText(int systemVersion, int programVersion)
{
    return QStringLiteral("[HXU:") + splitVersion(systemVersion) + QStringLiteral(", QVM:") + splitVersion(programVersion)
           + QStringLiteral("]");
}

} // namespace q40
