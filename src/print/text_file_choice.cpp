#include "print/text_file_choice.h"
#include "core/lang.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/paths.h"
#include <QFileInfo>

namespace q40 {

using namespace dialogs;

namespace {
constexpr int kTextSaveAs = 9190;
constexpr int kTextAllFiles = 2212;
constexpr int kTextTextFiles = 2213;
constexpr int kTextReplace = 2110;
constexpr int kTextReplaceTitle = 2211;   // the question belongs to the printing to a file
constexpr int kTextFilesEntry = 2;
} // namespace

QString AskForTextFileToWrite()
{
    FileDialogRequest request;
    request.title = LoadTitleString(kTextSaveAs);
    request.filter = LoadTitleString(kTextAllFiles) + QStringLiteral(" (*.*)|*.*|")
                     + LoadTitleString(kTextTextFiles) + QStringLiteral("(*.txt)|*.txt|");
    request.filterIndex = kTextFilesEntry;
    // The program's folder may not be writable; the user's files live in the data folder.
    request.initialDir = paths::dataHome();
    request.mustExist = false;
    const QString chosen = dialogs::dialogs().saveFile(request).trimmed();
    if (chosen.isEmpty())
        return {};
    if (QFileInfo::exists(chosen)
        && dialogs::dialogs().messageBox(LoadTitleString(kTextReplace), LoadTitleString(kTextReplaceTitle),
                                         MsgIcon::Question, MsgButtons::YesNoDefaultNo)
               != MsgResult::Yes)
        return {};
    return chosen;
}

} // namespace q40
