#include "platform/dialogs/dialog_service.h"

#include "platform/dialogs/scripted_dialogs.h"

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

DialogService& dialogs() { return g_service ? *g_service : fallback(); }

void setDialogs(DialogService* service) { g_service = service; }

ScopedDialogs::ScopedDialogs(DialogService& service) : m_previous(g_service) { g_service = &service; }

ScopedDialogs::~ScopedDialogs() { g_service = m_previous; }

} // namespace q40::dialogs
