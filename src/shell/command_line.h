#pragma once
#include <QString>

// The switches of the program's command line, read once by the main window's load: the user
// mode, the link settings (stored for later runs), going on-line or opening a file at start, and
// switching the mouse wheel off in the sheets.
namespace q40 {

enum class StartAction { None,
                         OnLine,
                         OpenFile };

// "DisableWheel": the sheet windows do not scroll with the mouse wheel.
inline bool gWheelDisabled = false;

// Applies the switches of `commandLine` (everything after the program's own path). Pieces are
// split at "/", trimmed and matched by their case-sensitive prefixes "mode:", "on:", "off" and
// "DisableWheel"; anything else is ignored, as is a switch whose number is missing, not a
// number or out of range. gUserMode starts at 0; user mode 1 appends " - " and text 9335 to
// `caption`. Returns the start action of the last switch that sets one.
StartAction ApplyCommandLine(const QString& commandLine, QString& caption);

} // namespace q40
