#include "core/config_file_lock.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/real_path.h"

#include <QDir>
#include <memory>

namespace q40 {

namespace {

// How this program uses one configuration file: locked, or read-only.
struct Claim {
    std::unique_ptr<FileLock> lock;  // none when the file is used read-only
    QString path;                    // the file's real path; empty when no file is claimed
    ReadOnlyCause cause;             // why it is used read-only: none when another program has it
    bool readOnly() const { return !lock && !path.isEmpty(); }
};

// The file chosen last: the configuration database, or the file a command is turning it into.
// Destroyed, and so released, when the process ends, std::exit included.
Claim& chosen()
{
    static Claim claim;
    return claim;
}

// While a command turns to another file, the file the configuration database still is.
Claim& leaving()
{
    static Claim claim;
    return claim;
}

bool isConfigDatabase(const Claim& claim)
{
    return !claim.path.isEmpty() && gDbConfig && files::RealPathOf(gDbConfig->path()) == claim.path;
}

// Makes `next` the file chosen. The file the configuration database is stays claimed until it is
// closed; every other claim is let go, after `next` was taken.
void turnTo(Claim next)
{
    Claim open;
    if (isConfigDatabase(chosen()))
        open = std::move(chosen());
    else if (isConfigDatabase(leaving()))
        open = std::move(leaving());
    chosen() = std::move(next);
    leaving() = std::move(open);
}

QString orUnknown(const QString& value)
{
    return value.trimmed().isEmpty() ? LoadTitleString(LockText::Unknown) : value;
}

} // namespace

ConfigLockAttempt LockConfigFile(const QString& path)
{
    ConfigLockAttempt attempt;
    const QString real = files::RealPathOf(path);
    attempt.lockPath = FileLock::LockPathOf(real);
    if (chosen().lock && chosen().path == real) {
        attempt.result = FileLock::Result::Held;
        return attempt;
    }
    if (leaving().lock && leaving().path == real) {
        attempt.result = FileLock::Result::Held;
        turnTo(std::move(leaving()));
        return attempt;
    }
    auto candidate = std::make_unique<FileLock>(real);
    attempt.result = candidate->tryLock();
    if (attempt.result == FileLock::Result::Held)
        turnTo({std::move(candidate), real});
    else if (attempt.result == FileLock::Result::HeldElsewhere)
        attempt.owner = candidate->owner();
    return attempt;
}

void UseConfigFileReadOnly(const QString& path, const ReadOnlyCause& cause)
{
    turnTo({nullptr, files::RealPathOf(path), cause});
}

bool ConfigFileReadOnly() { return chosen().readOnly(); }

ReadOnlyCause ConfigFileReadOnlyCause() { return chosen().readOnly() ? chosen().cause : std::nullopt; }

void ReleaseConfigFile()
{
    chosen() = {};
    leaving() = {};
}

void ReleaseConfigFileUnlessOpen()
{
    for (Claim* claim : {&chosen(), &leaving()}) {
        if (!isConfigDatabase(*claim))
            *claim = {};
    }
    if (chosen().path.isEmpty())
        chosen() = std::move(leaving());  // the turn did not happen: the file still open is in use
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

QString UnreadableLockText(const QString& path)
{
    const QString lock = QDir::toNativeSeparators(FileLock::LockPathOf(path));
    return LoadTitleString(LockText::Unreadable).arg(QDir::toNativeSeparators(path), lock) + QStringLiteral("\r\n\r\n")
           + LoadTitleString(LockText::DeleteWhenUnused).arg(lock);
}

} // namespace q40
