#pragma once
#include "platform/dialogs/dialog_service.h"
#include "sheet/sheet_dispatch.h"
#include "sheet/sheet_window.h"
#include <functional>

namespace q40 {

// The toolbar command of a sheet window by button index (ExcutetbrChildFunction): nothing when
// the button is disabled (also when reached by its shortcut); Cut, Copy and Paste only while
// one of the two grids has the focus; a failure inside a command ends it quietly.
void RunSheetCommand(SheetWindow& window, int index);

// Save: writes the sheet through the save dispatch and, on-line, sends the MMC to the system.
// Nothing is sent when the save failed. A send the system does not take is reported (which
// MMC, and why) and stays owed: NotSent. MMC 990 writes its export file instead.
SaveOutcome SaveSheet(SheetWindow& window);
// Whether a save that a command ran before it goes on (closing the window, another page, the
// program's exit) holds the command back: nothing was written, or the send is still owed.
bool SaveHoldsBack(SaveOutcome outcome);
// Close: asks to save when the sheet has unsaved edits (or, on-line, owes a send), then closes
// the window. False when the window stays open because the save it asked for failed.
bool CloseSheet(SheetWindow& window);
// The same question for a window that is being closed some other way (its close box, the
// reopening of its MMC): false when the window must stay open.
bool ConfirmSheetClose(SheetWindow& window);
// Whether closing the sheet drops something: unsaved edits, or, on-line, a save the system has
// not taken.
bool SheetOwes(const SheetWindow& window);
// The one question asked wherever a sheet's edits would go unsaved (the sheet closes, its
// selectors show another slice or page, another MMC comes in front, the file or the program is
// left): the save question for unsaved edits; for a sheet saved but not taken by the system, the
// question that says so (Yes sends it again, No leaves it unsent); for edits in a file opened
// read-only, which cannot be saved, the question that says why and offers only No (go on without
// them) and Cancel (stay with them), never a save that can only fail. Yes is answered by saving
// the sheet (SaveSheet), which also sends it.
dialogs::MsgResult AskWhatTheSheetOwes(SheetWindow& window, dialogs::MsgButtons buttons);
// Reload: opens the window's MMC anew (7091 and 7092 reopen 709).
void ReloadSheet(SheetWindow& window);

// Previous (11) and Next (12): opens the sheet of the list entry before or after the MMC;
// off-line the entries of tree groups 6 and 8 are passed over.
void MoveToPrevNextMmc(int button, int mmc);

// Cut, Copy, Paste, Find and Repeat, installed by the clipboard commands: the window, the
// button index and the grid that has the focus (null when neither grid has it; Cut, Copy and
// Paste are only run with a grid).
using GridCommandProc = std::function<void(SheetWindow& window, int index, GridModel* focused)>;
void SetGridCommandProc(GridCommandProc proc);

// Select cell (0, 0) of a grid, which ends an edit in progress; nothing on an empty grid.
void SelectOrigin(GridModel& grid);

} // namespace q40
