#pragma once
#include <QString>

// What code without widgets (the link, the conversion, the program states) may ask of the main
// window. The main window installs itself here when it is made; with no window installed (tests
// of the core, the file sheet) every request is answered quietly.
namespace q40 {

struct ProgramStateLayout;

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;
    // Menus, toolbar buttons, language marks and the tree as a program state sets them.
    virtual void applyProgramState(const ProgramStateLayout& layout) = 0;
    // Panels 1 to 4 of the status bar.
    virtual void setStatusPanel(int panel, const QString& text) = 0;
    virtual QString statusPanel(int panel) const = 0;
    // Off while the busy box or a file dialog is up: no second command can start.
    virtual void setMainWindowEnabled(bool enabled) = 0;
    virtual bool mainWindowEnabled() const = 0;
};

// The window in use, or null. Not owned.
MainWindowPort* CurrentMainWindow();
void SetMainWindowPort(MainWindowPort* port);

// Convenience forms that do nothing without a window.
void SetMainWindowEnabled(bool enabled);
void SetStatusPanelText(int panel, const QString& text);

} // namespace q40
