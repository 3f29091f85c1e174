#pragma once
#include <QString>

// The entry points that the main window's commands, the passcode dialog and the sheet
// windows hand over to. Each is implemented by its own subsystem; until a subsystem is in,
// its entry points are answered by src/shell/pending_targets.cpp, which tells the user
// that the command is not available yet.
namespace q40 {

// Configuration files (shell/).
void FileNewOrOpen(int mode);              // 0 New, 1 Open, 3 Save As
bool CreateWorkDatabase(const QString& path);
int SystemValidCheck();
void GetSystemOptions();
void ShowPasscodeDialog();                 // frmPW, modal
void ShowNewFileDialog();                  // frmNewPW, modal

// Sheets (sheet/).
void OpenMmcSheet();                       // the MMC named by gSelectedMmc
void FetchMmcFromSystem();                 // fetches it when on-line, then opens its sheet window
void CloseAllSheets();                     // closes every sheet window, asking nothing
// Asks the save question for every sheet window with unsaved edits (or, on-line, a send
// still owed); Yes saves it. False when a save failed: the caller should not close the sheets.
bool SaveChangedSheetsFirst();
void OpenSelectPortWindow();               // partial setting for the MMC named by gSelectedMmc

// MMC list and tree (core/).
void RefreshTree();                        // pane caption, BuildTreeView, MENUDISPLAY, pane shown
int FirstMmcListIndex(int mmcNo);          // index of the first gMmcList entry of the MMC, -1 when none

// Link to the telephone system (link/).
bool ConnectToSystem(int port);
void DisconnectFromSystem();
void ShowSiteListDialog();                 // frmLink, modal
// Requests the items of the gMmcList entry (and the companion items it needs) from the
// system into the working copy; false, after telling the user, when a request failed.
bool FetchMmcItemsFromSystem(int listIndex);
// Packs an MMC's table and sends it (op 0xF1 for a sheet saved on-line); true when the system
// acknowledged it.
bool UploadItemToSystem(int itemId, int op);
// Requests one item (sub 255: the whole item) and stores the reply; true on success.
bool SendRequestAndWait(int itemId, int sub, const QString& text);

// Printing and reports (print/).
void PrintFileOfMmc_990();                 // the memory-dump export of MMC 990
void ShowPrintFileDialog();                // frmPrintFile, modal
void ReportForEachMMC(int mmcNo, int group, int report);

// Import (import/).
void ShowImportDialog();                   // frmImport, modal

// Program-file upload (fileupload/).
bool RequestFileUploadConnect();
void ShowFileUploadDialog();               // frmFileUpload, modal
void UnloadFileUploadDialog();

// Database conversion (convert/).
bool ConvertDatabase(int fromVersion, int toVersion);

} // namespace q40
