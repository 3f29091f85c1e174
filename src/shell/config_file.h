#pragma once
#include <QString>

// Bringing a configuration database into use: the template copy, the check of a file (or of the
// system's identity record) against the model, country and database version. The option flags
// of table 860 are read by GetSystemOptions (core/system_options.h). The file dialog that leads
// here is FileNewOrOpen (shell/ui/file_open.h).
namespace q40 {

// Results of SystemValidCheck.
constexpr int kCheckPassed = 0;
constexpr int kCheckWrongModel = 1;
constexpr int kCheckWrongCountry = 2;
constexpr int kCheckVersionRefused = 4;
constexpr int kCheckUnreadable = -1;

// Set when a file to be transferred has another mode byte than the system.
inline bool gWirelessModeDiffers = false;

// The name the file dialog gave, with ".QVM" added when its file-name part has no "." (a "."
// in a folder name does not count).
QString ApplyExtensionRule(const QString& chosen);

// A copy of the template at `path` (an existing file is replaced whole, never left half
// written), opened as gDbConfig. False, silently, when it could not be made or opened; `error`
// then gets the error number the system gave for the write that failed (0 when none did).
// CreateWorkDatabase is this with a message on failure, naming that cause.
bool MakeTemplateCopy(const QString& path, int* error = nullptr);

// Closes the configuration database and opens the working copy in its place, making the copy
// from the template first when there is none (and telling the user when that fails). False
// when no configuration database is open then.
bool OpenWorkingCopy();

// Gives the file just opened the card port records it lacks (AddMissingCardPorts,
// sheet/card_config.h), before any sheet lists them. A failure leaves the file as it was and is
// logged; the card sheet tries again. A file opened read-only is not written: when it lacks port
// records, the user is told that the sheets listing the card ports leave them out.
void AddCardPortsOfOpenedFile();

// The version of the file that the last check read (version x 100); 0 before any.
int LastCheckedFileVersion();

// Shows the message of a failed check (results 1, 2, 4 and -1).
void ShowCheckFailure(int result);

// A fresh copy of the template at `path`, opened as gDbConfig. False when it could not be
// made: the user has been told, and the caller goes no further.
bool CreateWorkDatabase(const QString& path);

// Checks the configuration in hand (a file, or the system's identity record on-line) against
// the model, the country and the database version: kCheckPassed or one of the results above.
int SystemValidCheck();

} // namespace q40
