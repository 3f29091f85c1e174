#pragma once
#include "shell/file_header.h"
#include <QString>

// Creating a configuration file: the passcode rules of the new-file dialog and the creation
// itself, which is all or nothing.
namespace q40 {

enum class NewPasscodeProblem {
    None,
    WrongLength,    // empty, or not exactly 4 characters as typed
    OuterBlanks,    // begins or ends with a blank: it would not be the passcode the user typed
    Mismatch,       // the confirmation differs
};

// Passcodes are exactly this long.
constexpr int kPasscodeLength = 4;

NewPasscodeProblem CheckNewPasscode(const QString& passcode, const QString& confirmation);

// The mode byte a file made off-line gets: the value a missing mode byte reads as.
constexpr int kNewFileMode = header::kDefaultMode;

// Makes the configuration file `path` from the template with its numbering plan, virtual
// cabinet and header record. The file is built beside `path` under a temporary name and
// renamed over it only when complete, so a failure leaves nothing new behind and an existing
// file as it was. True: the new file is open as gDbConfig. False: no configuration database is
// open, and `why` gets the cause the system gave, as a sentence (empty when it gave none).
bool CreateConfigurationFile(const QString& path, const header::FileHeader& fileHeader, QString* why = nullptr);

} // namespace q40
