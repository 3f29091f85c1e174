#pragma once
#include <QString>

namespace q40 {
class FrmChild;
class GridView;
} // namespace q40

// The roads by which a user gives a cell of a sheet window's grid a text, each through the
// window's own editing path, so that the cell entry, key-down, before-edit, key-press and
// after-edit rules run as they run for the user's keys.
namespace q40::test {

enum class RoadOutcome {
    NotEditable,   // the cell may not be edited (a click into it leaves it closed)
    Refused,       // the typing rules or the list do not let the text in: the edit was dropped
    Entered,       // the edit ended with the text in the editor (the after-edit rules then ran)
};

// A click into the cell, then: a cell with a list to choose from opens with F2 and the entry is
// chosen with Home and Down, a cell that takes typing opens with F2, Backspace takes the whole
// old text and the text is typed; Enter ends the edit.
RoadOutcome TypeIntoCell(GridView& view, int row, int col, const QString& text);

// A click into the cell, the text put on the clipboard, the Paste button of the sheet's toolbar
// (Ctrl+V runs the same command, and then goes on to the grid as a key: the key-down rule opens
// the editor, which takes the clipboard typed). An empty text is no paste (an empty clipboard
// line ends one).
RoadOutcome PasteIntoCell(FrmChild& sheet, GridView& view, int row, int col, const QString& text);

} // namespace q40::test
