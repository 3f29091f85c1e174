#pragma once
#include <QIcon>

namespace q40 {

// The picture of a main-toolbar button (1 to 21; separators and unknown indexes give a null
// icon), drawn at 16, 24 and 32 pixels. Qt derives the greyed picture of a disabled button.
QIcon MainToolbarIcon(int buttonIndex);

// The window icon of the program and its windows.
QIcon ProgramIcon();

} // namespace q40
