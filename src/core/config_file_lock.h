#pragma once
#include "core/write_cause_text.h"
#include "platform/file_lock.h"
#include <QString>
#include <optional>

// One program changes a configuration file at a time. The file in use is locked beside it
// (platform/file_lock.h) from the moment it is chosen until it is closed, so another program, on
// this computer or another one, can only read it. A file whose lock another program holds may be
// opened read-only: it is opened for reading only, and nothing is written to it. Turning from one
// file to another, the new file's lock is taken before the old one is let go, and the file the
// configuration database still is keeps its lock until it is closed.
namespace q40 {

struct ConfigLockAttempt {
    FileLock::Result result = FileLock::Result::CannotLock;
    std::optional<FileLockOwner> owner;  // who holds it, when another program does
    QString lockPath;                     // the lock file beside the file's real path
};

// Takes the lock of the configuration file at `path`. Once it is held, the lock of every other
// file is let go, but for the file the configuration database still is; a refusal changes nothing.
ConfigLockAttempt LockConfigFile(const QString& path);

// The file at `path` is used read-only: it is not locked, and ConfigFileReadOnly() is true until
// it is closed or another file is chosen. `cause` says why: another program holds it (none), or
// no lock file could be made.
void UseConfigFileReadOnly(const QString& path, const ReadOnlyCause& cause = std::nullopt);
bool ConfigFileReadOnly();
// Why the file in use is read-only, as UseConfigFileReadOnly was told.
ReadOnlyCause ConfigFileReadOnlyCause();

// Lets go of the lock (or the read-only use) of every configuration file.
void ReleaseConfigFile();
// The same for every file the configuration database is not: after a command that may or may not
// have opened the file it locked (a refused check, a cancelled passcode or new-file dialog). The
// file still open stays locked, and is the file in use again.
void ReleaseConfigFileUnlessOpen();

// The message that tells who has the file at `path` open: the file, the user, the computer, the
// program and since when.
QString FileInUseText(const QString& path, const std::optional<FileLockOwner>& owner);
// The message that the lock file beside the file at `path` cannot be read, naming it and how to
// remove it.
QString UnreadableLockText(const QString& path);

// Language texts of the file lock and of the causes of a failed write.
namespace LockText {
constexpr int InUse = 32400;            // %1 the file; the holder's lines follow
constexpr int User = 32401;
constexpr int Computer = 32402;
constexpr int Program = 32403;
constexpr int Since = 32404;
constexpr int Unknown = 32405;
constexpr int AskReadOnly = 32406;      // open it read-only? (Yes, No)
constexpr int NotForChange = 32407;     // New, Save As or a transfer cannot use it now
constexpr int DeleteIfGone = 32408;     // %1 the lock file: a holder on another computer
constexpr int CannotLock = 32409;       // %1 the file, %2 the lock file cannot be made; the cause follows
constexpr int Title = 32410;
constexpr int ReadOnlyMark = 32411;     // after the file's name in the status bar
constexpr int OpenedReadOnly = 32412;  // opened read-only, held elsewhere (OpenedReadOnlyText)
constexpr int NoImportReadOnly = 32413;
constexpr int Unreadable = 32414;       // %1 the file, %2 the lock file
constexpr int DeleteWhenUnused = 32415; // %1 the lock file: once no program has the file open
constexpr int CardPortsMissing = 32416; // %1 the file, %2 how many card ports it lacks (read-only)
constexpr int CannotLockTitle = 32446;  // the title of CannotLock
} // namespace LockText

} // namespace q40
