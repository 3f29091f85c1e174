#include "platform/file_lock.h"

#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace q40 {

FileLock::FileLock(const QString& filePath)
    : filePath_(QFileInfo(filePath).absoluteFilePath()), lock_(std::make_unique<QLockFile>(LockPathOf(filePath)))
{
    // Only a dead owner makes a lock stale: a program may keep a file open for days.
    lock_->setStaleLockTime(0);
}

FileLock::~FileLock() = default;

QString FileLock::LockPathOf(const QString& filePath)
{
    return QFileInfo(filePath).absoluteFilePath() + QStringLiteral(".lock");
}

FileLock::Result FileLock::tryLock()
{
    if (lock_->isLocked() || lock_->tryLock(0))
        return Result::Held;
    return lock_->error() == QLockFile::LockFailedError ? Result::HeldElsewhere : Result::CannotLock;
}

bool FileLock::isHeld() const { return lock_->isLocked(); }

void FileLock::release()
{
    if (lock_->isLocked())
        lock_->unlock();
}

std::optional<FileLockOwner> FileLock::owner() const
{
    FileLockOwner owner;
    if (!lock_->getLockInfo(&owner.pid, &owner.host, &owner.program))
        return std::nullopt;
    const QFileInfo file(lockPath());
    owner.user = file.owner();
    owner.since = file.lastModified();
    owner.otherComputer = !owner.host.isEmpty() && owner.host != QSysInfo::machineHostName();
    return owner;
}

} // namespace q40
