#include "core/main_window_port.h"

namespace q40 {

namespace {
MainWindowPort* gPort = nullptr;
} // namespace

MainWindowPort* CurrentMainWindow() { return gPort; }

void SetMainWindowPort(MainWindowPort* port) { gPort = port; }

void SetMainWindowEnabled(bool enabled)
{
    if (gPort)
        gPort->setMainWindowEnabled(enabled);
}

void SetStatusPanelText(int panel, const QString& text)
{
    if (gPort)
        gPort->setStatusPanel(panel, text);
}

} // namespace q40
