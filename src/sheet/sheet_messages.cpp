#include "sheet/sheet_messages.h"
#include "core/lang.h"
#include "shell/targets.h"

namespace q40 {

using namespace dialogs;

MsgResult ShowTextMessage(int promptId, int titleId, MsgIcon icon, MsgButtons buttons)
{
    return ShowMessage(LoadTitleString(promptId), titleId, icon, buttons);
}

MsgResult ShowMessage(const QString& prompt, int titleId, MsgIcon icon, MsgButtons buttons)
{
    return dialogs::dialogs().messageBox(prompt, LoadTitleString(titleId), icon, buttons);
}

bool AskToSaveSheet()
{
    return ShowTextMessage(SheetText::SaveQuestion, SheetText::SaveQuestionTitle, MsgIcon::Question,
                           MsgButtons::YesNo) == MsgResult::Yes;
}

WaitMessage::WaitMessage(const QString& line1, const QString& line2)
{
    ShowWaitMessage(line1, line2);
}

WaitMessage::WaitMessage(int line1, int line2) : WaitMessage(LoadTitleString(line1), LoadTitleString(line2)) {}

void WaitMessage::hide()
{
    if (!shown_)
        return;
    shown_ = false;
    HideWaitMessage();
}

} // namespace q40
