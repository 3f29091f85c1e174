#pragma once
#include <QString>
#include <optional>
#include <vector>

// The commands of the main window's menus that need no widget of their own: the file commands
// that hand over to the file dialog, the Link menu, the program-file upload road, storing the
// language and the partial-setting switch, and the Report menus. The main window's click
// handlers call these; the Window and Help menus and Exit are the window's own.
namespace q40 {

// File New (0), Open (1) and Save As (3): unsaved sheet edits are offered for saving first
// (Cancel ends the command); the main window is disabled while the file dialog is up;
// FileNewOrOpen goes on to the new-file dialog or the file check and passcode.
void FileNewOrOpenCommand(int index);
// File Close: unsaved sheet edits are offered for saving first (Cancel keeps the file open),
// then program state 3.
void FileCloseCommand();
// For a command that closes the sheets or replaces what they show: unsaved sheet edits are
// offered for saving (as Exit offers them), then every sheet closes. False on Cancel, or when a
// save failed: the sheets stay open with their edits and the command goes no further.
bool CloseSheetsForCommand();

// Option > File Import writes into the open file: with none open, or one opened read-only, it
// cannot run. True when it is refused: the user has been told why, and nothing was asked.
bool ImportRefused();

// The Link menu: 0 On-Line, 1 Off-Line, 2 Download from System, 3 Upload to System,
// 5 CommSetup. Every item resets the transfer direction and closes the open sheets first
// (CloseSheetsForCommand: Cancel ends the command).
void LinkMenuCommand(int index);

// Option > File Upload: the program-file upload, which needs a logged-in system. Off-line it
// closes the file and goes on-line first; the passcode dialog then runs it again.
void FileUploadCommand();

// Option > Partial Setting: gPortBase and USE_PORTBASE. False when the setting could not be
// written.
bool StorePartialSetting(bool on);
// The language chosen in Option > Select Language: gLangIndex and USE_LANG. False when the
// setting could not be written; gLangIndex then keeps its value.
bool StoreLanguage(int index);

// A Report menu item, from the report of an MMC's description: the MMC, its submenu (group, 0
// to 3), its report number and its menu text.
struct ReportMenuEntry {
    int mmcNo;
    int group;
    int report;
    QString text;
};
// The items of Report menu `menu` (1 to 4) in their order; none for another menu.
std::vector<ReportMenuEntry> ReportMenuEntries(int menu);
// The item at `index` of menu `menu`; nothing for an index outside the menu.
std::optional<ReportMenuEntry> ReportMenuEntryFor(int menu, int index);
void ReportMenuCommand(int menu, int index);

// "[HXU:4.12, QVM:4.11]": a version x 100 split before its last two digits.
QString VersionPairText(int systemVersion, int programVersion);

} // namespace q40
