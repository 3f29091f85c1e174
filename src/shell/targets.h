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
void CloseAllSheets();

// MMC list and tree (core/).
void RefreshTree();                        // pane caption, BuildTreeView, MENUDISPLAY, pane shown
int FirstMmcListIndex(int mmcNo);          // index of the first gMmcList entry of the MMC, -1 when none

// Link to the telephone system (link/).
bool ConnectToSystem(int port);
void DisconnectFromSystem();
void ShowSiteListDialog();                 // frmLink, modal

// Printing and reports (print/).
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
