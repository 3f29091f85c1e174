#pragma once

namespace q40 {

// What the program installs when it starts, before its first window or look-up: the MMC groups
// and the windows they bring (InstallMmcGroups), then what the layers below ask of the layers
// above them: the sheets for the program states and the link (InstallSheets), the windows for the
// widget-free commands (InstallWindows). The program's main, the tests' and the measures' call it.
void InstallProgram();

} // namespace q40
