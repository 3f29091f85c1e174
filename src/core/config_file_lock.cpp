#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/lang.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace q40 {

namespace {

std::unique_ptr<FileLock>& heldLock()
{
    // Destroyed, and so released, when the process ends, std::exit included.
    static std::unique_ptr<FileLock> lock;
    return lock;
}

QString& readOnlyPath()
{
    static QString path;
    return path;
}

ReadOnlyCause& readOnlyCause()
{
    static ReadOnlyCause cause;
    return cause;
}

QString absolute(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

QString orUnknown(const QString& value)
{
    return value.trimmed().isEmpty() ? LoadTitleString(LockText::Unknown) : value;
}

} // namespace

ConfigLockAttempt LockConfigFile(const QString& path)
{
    ConfigLockAttempt attempt;
    auto& lock = heldLock();
    if (lock && lock->filePath() == absolute(path) && lock->isHeld()) {
        attempt.result = FileLock::Result::Held;
        return attempt;
    }
    ReleaseConfigFile();
    auto candidate = std::make_unique<FileLock>(path);
    attempt.result = candidate->tryLock();
    if (attempt.result == FileLock::Result::Held)
        lock = std::move(candidate);
    else if (attempt.result == FileLock::Result::HeldElsewhere)
        attempt.owner = candidate->owner();
    return attempt;
}

void UseConfigFileReadOnly(const QString& path, const ReadOnlyCause& cause)
{
    ReleaseConfigFile();
    readOnlyPath() = absolute(path);
    readOnlyCause() = cause;
}

bool ConfigFileReadOnly() { return !readOnlyPath().isEmpty(); }

ReadOnlyCause ConfigFileReadOnlyCause() { return readOnlyCause(); }

void ReleaseConfigFile()
{
    heldLock().reset();
    readOnlyPath().clear();
}

void ReleaseConfigFileUnlessOpen()
{
    const QString inUse = heldLock() ? heldLock()->filePath() : readOnlyPath();
    if (inUse.isEmpty())
        return;
    if (!gDbConfig || absolute(gDbConfig->path()) != inUse)
        ReleaseConfigFile();
}

QString FileInUseText(const QString& path, const std::optional<FileLockOwner>& owner)
{
    const auto text = [](int id) { return LoadTitleString(id); };
    const QString crLf = QStringLiteral("\r\n");
    QString message = text(LockText::InUse).arg(QDir::toNativeSeparators(path)) + crLf + crLf;
    const FileLockOwner who = owner.value_or(FileLockOwner{});
    const QString program = who.pid > 0 ? QStringLiteral("%1 (%2)").arg(orUnknown(who.program)).arg(who.pid)
                                        : orUnknown(who.program);
    const QString since = who.since.isValid() ? who.since.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString();
    message += text(LockText::User) + QStringLiteral(" ") + orUnknown(who.user) + crLf;
    message += text(LockText::Computer) + QStringLiteral(" ") + orUnknown(who.host) + crLf;
    message += text(LockText::Program) + QStringLiteral(" ") + program + crLf;
    message += text(LockText::Since) + QStringLiteral(" ") + orUnknown(since);
    if (who.otherComputer)
        message += crLf + crLf + text(LockText::DeleteIfGone).arg(QDir::toNativeSeparators(FileLock::LockPathOf(path)));
    return message;
}

} // namespace q40
