#pragma once
#include <QDateTime>
#include <QString>
#include <optional>

namespace q40 {

// Who holds a file's lock, as its lock file tells.
struct FileLockOwner {
    QString user;         // the user the lock file belongs to; empty when the system does not say
    QString host;         // the computer's name
    QString program;      // the process's program name
    qint64 pid = 0;
    QDateTime since;      // when the lock was taken (local time)
    bool otherComputer = false;  // its computer's name or id is not this computer's
};

// A lock file beside a file ("site.QVM" gets "site.QVM.lock"), of the standard kind: lines with the
// process id, the program's name, the computer's host name, its machine id and the id of its boot,
// as Qt's lock files have them, so that programs of either kind respect each other's locks. The
// lock is named from the file's real path, so every path to one file (a symbolic link, a linked
// folder) meets one lock.
//
// A lock file is read only when it is a regular file, and never in a way that can block (a named
// pipe or a device put in its place is refused unopened). One that cannot be read is refused
// (Unreadable): it cannot tell whether its owner still runs. A lock is taken over only when both its
// host name and its machine id are this computer's and its process has ended (or the computer was
// started again since); a lock of another computer, or of a copy of this computer's disk that runs
// under another name, never is.
class FileLock {
public:
    enum class Result {
        Held,           // this object holds the lock now
        HeldElsewhere,  // another holder has it (another program, or another object of this one)
        Unreadable,     // a lock file is there that is not one: empty, damaged, not a regular file
        CannotLock,     // the lock file cannot be made (a write-protected folder, for instance)
    };

    explicit FileLock(const QString& filePath);
    ~FileLock();  // releases the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Result tryLock();
    bool isHeld() const { return fd_ >= 0; }
    void release();

    // The file's real path (links resolved) and its lock file beside it.
    const QString& filePath() const { return filePath_; }
    QString lockPath() const { return LockPathOf(filePath_); }
    // The holder named by the lock file; nothing when there is none or it cannot be read.
    std::optional<FileLockOwner> owner() const;

    static QString LockPathOf(const QString& filePath);

private:
    QString filePath_;
    int fd_ = -1;  // the lock file, open and locked for the kernel too while this object holds it
};

} // namespace q40
