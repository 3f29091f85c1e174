// File > New, File > Open and File > Save As: the file dialog and what follows it.
#include "shell/ui/file_open.h"
#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"
#include "platform/write_cause.h"
#include "shell/config_file.h"
#include "shell/ui/frm_new_pw.h"
#include "shell/ui/frm_pw.h"

#include <QDir>
#include <QFileInfo>

namespace q40 {

using dialogs::MsgButtons;
using dialogs::MsgIcon;
using dialogs::MsgResult;

namespace {

constexpr int kModeOpen = 1;
constexpr int kTitleBase = 2139;  // + mode: New, Open, (2141 is the filter's), Save As
const QString kCrLf = QStringLiteral("\r\n");

QString text(int id) { return LoadTitleString(id); }

dialogs::FileDialogRequest fileRequest(int mode)
{
    dialogs::FileDialogRequest request;
    request.title = text(kTitleBase + mode);
    request.filter = text(2141) + QStringLiteral(" (*.*)|*.*|") + text(2143) + QStringLiteral("(*.QVM)|*.QVM|");
    request.filterIndex = 2;
    request.initialDir = paths::userFilesDir();
    request.fileName = QString();
    request.mustExist = mode == kModeOpen;
    return request;
}

// Takes the file's lock, or finds out how the file may be used. True when the file may be opened:
// locked for this program, or, off-line, read-only where the user chose it. A transfer and a new
// file need the lock: they write the file.
bool claimFile(const QString& path, bool mayReadOnly)
{
    const ConfigLockAttempt attempt = LockConfigFile(path);
    if (attempt.result == FileLock::Result::Held)
        return true;
    auto& d = dialogs::dialogs();
    const bool elsewhere = attempt.result == FileLock::Result::HeldElsewhere;
    const bool unreadable = attempt.result == FileLock::Result::Unreadable;
    // Why no lock file could be made is what the system says when a file is written there.
    const QString lockPath = attempt.lockPath;
    const int folderError = elsewhere || unreadable ? 0 : files::FolderWriteError(QFileInfo(lockPath).absolutePath());
    QString why = elsewhere    ? FileInUseText(path, attempt.owner)
                  : unreadable ? UnreadableLockText(path)
                               : text(LockText::CannotLock).arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(lockPath));
    if (const QString cause = WriteCauseTextOfError(folderError); !cause.isEmpty())
        why += kCrLf + cause;
    // No other program has the file when its lock cannot be made: the title says what failed. A lock
    // that cannot be read may be another program's.
    const QString title = text(elsewhere || unreadable ? LockText::Title : LockText::CannotLockTitle);
    if (!mayReadOnly) {
        d.messageBox(elsewhere ? why + kCrLf + kCrLf + text(LockText::NotForChange) : why, title,
                     MsgIcon::Exclamation, MsgButtons::OK);
        return false;
    }
    if (d.messageBox(why + kCrLf + kCrLf + text(LockText::AskReadOnly), title, MsgIcon::Question,
                     MsgButtons::YesNo)
        != MsgResult::Yes)
        return false;
    UseConfigFileReadOnly(path, elsewhere || unreadable ? ReadOnlyCause() : ReadOnlyCause(files::WriteFailureOfError(folderError)));
    return true;
}

void openExisting()
{
    // A file sent to or received from the system is written: only a file used off-line may be read.
    if (!claimFile(gFilePath, !gOnLine)) {
        gTransferMode = 0;
        return;
    }
    const int result = SystemValidCheck();
    if (result == kCheckPassed) {
        ShowPasscodeDialog();
        return;
    }
    // A refused file is closed; the working copy is the configuration database again.
    gTransferMode = 0;
    ShowCheckFailure(result);
    OpenWorkingCopy();
}

} // namespace

void FileNewOrOpen(int mode)
{
    auto& d = dialogs::dialogs();
    const dialogs::FileDialogRequest request = fileRequest(mode);
    const QString chosen = mode == kModeOpen ? d.openFile(request) : d.saveFile(request);
    SetMainWindowEnabled(true);
    if (chosen.isEmpty()) {
        gTransferMode = 0;
        return;
    }
    gFilePath = ApplyExtensionRule(chosen);
    const bool exists = QFileInfo::exists(gFilePath);
    if (mode == kModeOpen) {
        if (exists) {
            openExisting();
            ReleaseConfigFileUnlessOpen();
            return;
        }
        if (d.messageBox(text(2130) + kCrLf + text(2131), text(2132), MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
    } else if (exists) {
        if (d.messageBox(text(2110), text(2111), MsgIcon::Question, MsgButtons::YesNoDefaultNo) != MsgResult::Yes)
            return;
    }
    // Another program's file is not replaced under it, nor made twice at once.
    if (!claimFile(gFilePath, false)) {
        gTransferMode = 0;
        return;
    }
    ShowNewFileDialog();
    ReleaseConfigFileUnlessOpen();
}

} // namespace q40
