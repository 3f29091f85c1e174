#pragma once
#include <QList>
#include <QString>
#include <optional>

// The entry points that the main window's commands, the passcode dialog and the sheet
// windows hand over to. Each is implemented by its own subsystem.
namespace q40 {

// Configuration files (shell/).
void FileNewOrOpen(int mode);              // 0 New, 1 Open, 3 Save As
// A fresh copy of the template at `path`, opened as gDbConfig. False when it could not be
// made: the user has been told, and the caller goes no further.
bool CreateWorkDatabase(const QString& path);
int SystemValidCheck();
void GetSystemOptions();
void ShowPasscodeDialog();                 // frmPW, modal
void ShowNewFileDialog();                  // frmNewPW, modal

// Sheets (sheet/).
void OpenMmcSheet();                       // the MMC named by gSelectedMmc
void CloseAllSheets();                     // closes every sheet window, asking nothing
// Asks the save question (Yes, No, Cancel) for every sheet window with unsaved edits (or,
// on-line, a send still owed), bringing each to the front first; Yes saves it. False on Cancel
// or when a save failed: the caller must not close the sheets. Commands that close them on the
// user's behalf (Exit, File Close, New and Open) ask this before they change anything.
bool SaveChangedSheetsFirst();
// The MMCs of the open sheet windows that owe something (unsaved edits or, on-line, a send), in
// the order the windows were opened, each once.
QList<int> MmcsOfSheetsThatOwe();
void OpenSelectPortWindow();               // partial setting for the MMC named by gSelectedMmc
bool ShowNewMmcSheet();                    // frmChild for gSelectedMmc, shown modeless; true when it opened
int ActiveSheetGroupIndex();               // cboGroup.ListIndex of the active frmChild; -1 when none
// Loads the card map and port device arrays of the card sheet (MMC 806) from the configuration.
void Init_CardConfig();
// gPortDevice(port) := device, for the ports the card arrays hold (a Paste into the card sheet).
void SetPortDevice(int port, int device);

// Transfer window frmLoad (transfer/): its item bar prgMmc.
double TransferItemProgressValue();
double TransferItemProgressMax();
void SetTransferItemProgressValue(double value);

// MMC list, tree and lookups (core/).
void RefreshTree();                        // pane caption, BuildTreeView, MENUDISPLAY, pane shown
int FirstMmcListIndex(int mmcNo);          // index of the first gMmcList entry of the MMC, -1 when none
void GetPortTenant();                      // rebuilds the port-to-tenant table from the configuration
// What the link reads of an entry of the MMC list gMmcList.
struct MmcListEntryInfo {
    int msgId = 0;                         // wire item id
    int mmcNo = 0;
    QString text;                          // the MMC's title in the current language
};
std::optional<MmcListEntryInfo> GetMmcListEntry(int index);
std::optional<MmcListEntryInfo> FindMmcListEntryByItem(int msgId);  // the first entry carrying it

// Link to the telephone system (link/).
bool ConnectToSystem(int port);
void DisconnectFromSystem();
void ShowSiteListDialog();                 // frmLink, modal
bool FetchBaseItemsFromSystem();           // the passcode dialog, going on-line
void FetchMmcFromSystem();                 // OpenMmcSheet and the partial-setting window
// One request; the outcome is gReplyOk (link/link_state.h).
void SendRequestAndWait(int itemId, int sub, const QString& text);
// One item of gDbConfig to the system (op 0xF1 for a sheet saved on-line); outcome gReplyOk.
void UploadItemToSystem(int itemId, int op);

// Transfer jobs (transfer/).
void StartUploadComparison();              // frmCompare.Form_Load_Call: cards and ports before an upload
void ShowSelectItemDialog();               // frmSelectItem, modal: the items of a transfer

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
// What keeps the configuration in hand (gDbConfig) from being the file of `version` its header
// names: the first table that does not have that version's layout, as a sentence for the user.
// Empty when none. Throws db::DbError when the file or the template cannot be read.
QString ConfigLayoutMismatch(int version);
// Removes beside `file` what conversions of it that did not finish left there.
void RemoveAbandonedConversionCopies(const QString& file);

} // namespace q40
