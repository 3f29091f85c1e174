#pragma once
#include <QString>

// The state one cell edit passes between the editing events of the sheet grids.
namespace q40 {

// The trimmed text of the cell when it was entered: every refused edit puts it back.
inline QString gOldCellText;
// Set true by the after-edit event before its checks; a check that refuses sets it false and
// nothing sets it true again. Paste and Repeat read it to stop at the first refusal.
inline bool gEditAccepted = true;
// The entry chosen in the pick list; empty when the list was closed without a choice.
inline QString gPickedText;

} // namespace q40
