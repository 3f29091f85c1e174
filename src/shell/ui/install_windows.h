#pragma once

namespace q40 {

// Installs the windows that the widget-free commands open (shell/command_windows.h), when the
// program starts (InstallProgram).
void InstallWindows();

} // namespace q40
