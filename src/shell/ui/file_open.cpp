// File > New, File > Open and File > Save As: the file dialog and what follows it.
#include "core/globals.h"
#include "core/lang.h"
#include "core/main_window_port.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"
#include "shell/config_file.h"
#include "shell/targets.h"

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

void openExisting()
{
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
            return;
        }
        if (d.messageBox(text(2130) + kCrLf + text(2131), text(2132), MsgIcon::Question, MsgButtons::YesNo) != MsgResult::Yes)
            return;
    } else if (exists) {
        if (d.messageBox(text(2110), text(2111), MsgIcon::Question, MsgButtons::YesNoDefaultNo) != MsgResult::Yes)
            return;
    }
    ShowNewFileDialog();
}

} // namespace q40
