#pragma once
#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>

class QLockFile;

namespace q40 {

// Who holds a file's lock, as its lock file tells.
struct FileLockOwner {
    QString user;         // the user the lock file belongs to; empty when the system does not say
    QString host;         // the computer's name
    QString program;      // the process's program name
    qint64 pid = 0;
    QDateTime since;      // when the lock was taken (local time)
    bool otherComputer = false;
};

// A lock file beside a file ("site.QVM" gets "site.QVM.lock"), of the standard kind: it names the
// process, its program and its computer, and a lock left by a process of this computer that no
// longer runs is taken over. A lock made on another computer is never taken over, since this
// computer cannot tell whether its owner still runs.
class FileLock {
public:
    enum class Result {
        Held,           // this object holds the lock now
        HeldElsewhere,  // another holder has it (another program, or another object of this one)
        CannotLock,     // the lock file cannot be made (a write-protected folder, for instance)
    };

    explicit FileLock(const QString& filePath);
    ~FileLock();  // releases the lock
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    Result tryLock();
    bool isHeld() const;
    void release();

    const QString& filePath() const { return filePath_; }
    QString lockPath() const { return LockPathOf(filePath_); }
    // The holder named by the lock file; nothing when there is none or it cannot be read.
    std::optional<FileLockOwner> owner() const;

    static QString LockPathOf(const QString& filePath);

private:
    QString filePath_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace q40
