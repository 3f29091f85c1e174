/*
 * Puts up message boxes and the busy box with texts looked up by number; ShowTextMessage ends in
 * ShowMessage, which takes a prompt already built.
 */
#include "sheet/sheet_messages.h"
#include "core/lang.h"
#include "core/wait_message.h"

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

BusyBoxScope::BusyBoxScope(const QString& line1, const QString& line2)
{
    ShowWaitMessage(line1, line2);
}

BusyBoxScope::BusyBoxScope(int line1, int line2) : BusyBoxScope(LoadTitleString(line1), LoadTitleString(line2)) {}

void BusyBoxScope::hide()
{
    // The destructor calls this again after an early hide; the flag keeps that from closing a wait
    // message shown since.
    if (!shown_)
        return;
    shown_ = false;
    HideWaitMessage();
}

} // namespace q40
