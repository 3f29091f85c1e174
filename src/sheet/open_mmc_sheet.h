#pragma once
#include <QList>

// Opening the sheet of an MMC, and what the commands and the link ask of the open sheet windows.
namespace q40 {

// The one road from a chosen MMC (gSelectedMmc) to its sheet window: the refusals, the
// partial-setting window, then FetchMmcFromSystem.
void OpenMmcSheet();
// The partial-setting window for the MMC named by gSelectedMmc (sheet/open_select_port.cpp).
void OpenSelectPortWindow();
// On-line: requests the items of the MMC-list entry gSelectedMmc, then opens its sheet window;
// off-line it opens the window at once. Always leaves gSelectedMmc empty.
void FetchMmcFromSystem();
// The sheet window of gSelectedMmc, shown modeless; true when it opened.
bool ShowNewMmcSheet();

// Closes every sheet window, asking nothing.
void CloseAllSheets();
// Asks the save question (Yes, No, Cancel) for every sheet window with unsaved edits (or,
// on-line, a send still owed), bringing each to the front first; Yes saves it. False on Cancel
// or when a save failed: the caller must not close the sheets. Commands that close them on the
// user's behalf (Exit, File Close, New and Open) ask this before they change anything.
bool SaveChangedSheetsFirst();
// The MMCs of the open sheet windows that owe something (unsaved edits or, on-line, a send), in
// the order the windows were opened, each once.
QList<int> MmcsOfSheetsThatOwe();
// The group selector's index (cboGroup.ListIndex) of the active sheet window; -1 when none.
int ActiveSheetGroupIndex();

} // namespace q40
