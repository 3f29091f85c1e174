#include "platform/dialogs/dialog_service.h"

#include "platform/dialogs/scripted_dialogs.h"
#include "platform/timing.h"

namespace q40::dialogs {

namespace {

DialogService* g_service = nullptr;

// Answers with the scripted defaults until a real service is installed, so that code run
// without windows never waits for a user.
DialogService& fallback()
{
    static ScriptedDialogs service;
    return service;
}

} // namespace

bool AskingSuppressed() { return timing::waitsEnded(); }

MsgResult EscapeAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK: return MsgResult::OK;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoDefaultNo: return MsgResult::No;
    case MsgButtons::OKCancel:
    case MsgButtons::YesNoCancel:
    case MsgButtons::RetryCancel: return MsgResult::Cancel;
    }
    return MsgResult::Cancel;
}

DialogService& dialogs() { return g_service ? *g_service : fallback(); }

void setDialogs(DialogService* service) { g_service = service; }

ScopedDialogs::ScopedDialogs(DialogService& service) : m_previous(g_service) { g_service = &service; }

ScopedDialogs::~ScopedDialogs() { g_service = m_previous; }

} // namespace q40::dialogs
