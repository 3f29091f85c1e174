#include "platform/file_lock.h"
#include "platform/file_mode.h"
#include "platform/real_path.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace q40 {

namespace {

// A lock file is a few short lines; anything longer is no lock.
constexpr qsizetype kMostLockBytes = 4096;
constexpr qsizetype kMostFieldChars = 255;
// A program of the older kind makes its lock in two steps (create, then write): a lock found empty
// or cut short is read once more after this pause before it counts as damaged.
constexpr unsigned long kSettleMs = 100;
// Rounds of taking over a stale lock while other programs may be taking it over too.
constexpr int kRounds = 3;

// What a lock file says.
struct LockInfo {
    qint64 pid = 0;
    QString program;
    QString host;
    QByteArray machineId;
    QByteArray bootId;
};

enum class Found { Nothing,
                   Unreadable,
                   Lock };

struct Inspection {
    Found found = Found::Nothing;
    LockInfo info;
    struct stat st{};
};

QByteArray native(const QString& path) { return QFile::encodeName(path); }

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The name of a running process's program, as the system keeps it: its executable's file name.
QString programNameOf(qint64 pid)
{
    char target[4096];
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    const ssize_t size = ::readlink(link.constData(), target, sizeof target);
    if (size <= 0 || size == ssize_t(sizeof target))
        return {};
    QString name = QFileInfo(QFile::decodeName(QByteArray(target, size))).fileName();
    const QString deleted = QStringLiteral(" (deleted)");  // the program was replaced while it runs
    if (name.endsWith(deleted))
        name.chop(deleted.size());
    return name;
}

// A line of a lock file as it may be shown to the user: printable, and short.
QString fieldText(const QByteArray& line)
{
    QString text = QString::fromUtf8(line).trimmed();
    text.removeIf([](QChar c) { return !c.isPrint(); });
    return text.left(kMostFieldChars);
}

std::optional<LockInfo> parse(const QByteArray& content)
{
    const QList<QByteArray> lines = content.split('\n');
    if (lines.size() < 3)
        return std::nullopt;
    LockInfo info;
    bool number = false;
    info.pid = lines[0].trimmed().toLongLong(&number);
    if (!number || info.pid <= 0 || info.pid > std::numeric_limits<pid_t>::max())
        return std::nullopt;
    info.program = fieldText(lines[1]);
    info.host = fieldText(lines[2]);
    if (info.host.isEmpty())
        return std::nullopt;
    if (lines.size() > 3)
        info.machineId = lines[3].trimmed();
    if (lines.size() > 4)
        info.bootId = lines[4].trimmed();
    return info;
}

// Reads the lock file at `lock` without following a link and without blocking: anything but a
// regular file is refused before it is opened.
Inspection inspect(const QByteArray& lock)
{
    Inspection seen;
    if (::lstat(lock.constData(), &seen.st) != 0) {
        seen.found = errno == ENOENT ? Found::Nothing : Found::Unreadable;
        return seen;
    }
    seen.found = Found::Unreadable;
    if (!S_ISREG(seen.st.st_mode))
        return seen;
    const int fd = ::open(lock.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            seen.found = Found::Nothing;
        return seen;
    }
    QByteArray content;
    struct stat opened{};
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && sameFile(opened, seen.st)) {
        char block[kMostLockBytes + 1];
        qsizetype total = 0;
        for (;;) {
            const ssize_t got = ::read(fd, block + total, sizeof block - size_t(total));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            total += got;
            if (total == qsizetype(sizeof block))
                break;
        }
        if (total <= kMostLockBytes)
            content = QByteArray(block, total);
    }
    ::close(fd);
    if (const auto info = parse(content)) {
        seen.found = Found::Lock;
        seen.info = *info;
    }
    return seen;
}

Inspection inspectSettled(const QByteArray& lock)
{
    const Inspection seen = inspect(lock);
    if (seen.found != Found::Unreadable || !S_ISREG(seen.st.st_mode))
        return seen;
    QThread::msleep(kSettleMs);
    return inspect(lock);
}

bool thisComputer(const LockInfo& info)
{
    return info.host == QSysInfo::machineHostName() && info.machineId == QSysInfo::machineUniqueId();
}

// Whether the process of a lock made on this computer has ended.
bool hasEnded(const LockInfo& info)
{
    const QByteArray boot = QSysInfo::bootUniqueId();
    if (!info.bootId.isEmpty() && !boot.isEmpty() && info.bootId != boot)
        return true;  // the computer was started again since
    if (::kill(pid_t(info.pid), 0) == -1 && errno == ESRCH)
        return true;
    // The process id may have been given to another program since.
    const QString running = programNameOf(info.pid);
    return !running.isEmpty() && !info.program.isEmpty() && running != info.program;
}

QByteArray lockContent()
{
    const qint64 pid = QCoreApplication::applicationPid();
    QString program = programNameOf(pid);
    if (program.isEmpty())
        program = QCoreApplication::applicationName();
    return QByteArray::number(pid) + '\n' + program.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n'
           + QSysInfo::machineUniqueId() + '\n' + QSysInfo::bootUniqueId() + '\n';
}

bool writeAll(int fd, const QByteArray& content)
{
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t put = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        done += put;
    }
    return true;
}

// Locked for the kernel as well: Qt's lock files never remove a lock so held as stale, and ours
// check the same before they take one over.
void lockForKernel(int fd) { ::flock(fd, LOCK_EX | LOCK_NB); }

enum class Made { Made,
                  Exists,
                  Failed };

// Makes the lock file whole: written under a scratch name and linked to its own name, so that no
// other program ever reads it half written. Where the file system has no links it is made in place.
Made make(const QString& lockPath, int& fd)
{
    const QByteArray lock = native(lockPath);
    const QFileInfo info(lockPath);
    QByteArray scratch = native(info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".XXXXXX"));
    const QByteArray content = lockContent();
    const unsigned mode = files::modeFor(lockPath);
    const int made = ::mkostemp(scratch.data(), O_CLOEXEC);
    if (made < 0)
        return Made::Failed;
    const bool written = ::fchmod(made, mode_t(mode)) == 0 && writeAll(made, content);
    if (written) {
        lockForKernel(made);
        if (::link(scratch.constData(), lock.constData()) == 0) {
            ::unlink(scratch.constData());
            fd = made;
            return Made::Made;
        }
    }
    const int error = errno;
    ::close(made);
    ::unlink(scratch.constData());
    if (!written)
        return Made::Failed;
    if (error == EEXIST)
        return Made::Exists;
    const int inPlace = ::open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode_t(mode));
    if (inPlace < 0)
        return errno == EEXIST ? Made::Exists : Made::Failed;
    if (!writeAll(inPlace, content)) {
        ::close(inPlace);
        ::unlink(lock.constData());
        return Made::Failed;
    }
    lockForKernel(inPlace);
    fd = inPlace;
    return Made::Made;
}

// Removes the stale lock that was read as `seen`, unless another program holds it for the kernel
// or has put its own lock in its place since.
bool removeStale(const QByteArray& lock, const struct stat& seen)
{
    int fd = ::open(lock.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
        fd = ::open(lock.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT;  // gone already: the next round makes it
    struct stat opened{};
    bool free = ::fstat(fd, &opened) == 0 && sameFile(opened, seen);
    // A file system without such locks says so with another error: the process check decided.
    if (free && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        free = false;
    struct stat there{};
    const bool removed = free && ::lstat(lock.constData(), &there) == 0 && sameFile(there, seen) && ::unlink(lock.constData()) == 0;
    ::close(fd);
    return removed;
}

} // namespace

FileLock::FileLock(const QString& filePath) : filePath_(files::RealPathOf(filePath)) {}

FileLock::~FileLock() { release(); }

QString FileLock::LockPathOf(const QString& filePath)
{
    return files::RealPathOf(filePath) + QStringLiteral(".lock");
}

FileLock::Result FileLock::tryLock()
{
    if (isHeld())
        return Result::Held;
    const QString path = lockPath();
    const QByteArray lock = native(path);
    for (int round = 0; round < kRounds; ++round) {
        const Made made = make(path, fd_);
        if (made == Made::Made)
            return Result::Held;
        const Inspection seen = inspectSettled(lock);
        if (seen.found == Found::Nothing) {
            if (made == Made::Failed)
                return Result::CannotLock;
            continue;  // let go meanwhile
        }
        if (seen.found == Found::Unreadable)
            return Result::Unreadable;
        if (!thisComputer(seen.info) || !hasEnded(seen.info))
            return Result::HeldElsewhere;
        if (made == Made::Failed)
            return Result::CannotLock;  // stale, but nothing can be made in its folder
        if (!removeStale(lock, seen.st))
            return Result::HeldElsewhere;
    }
    return Result::HeldElsewhere;
}

void FileLock::release()
{
    if (fd_ < 0)
        return;
    // Only the lock this object made goes: one that another program made after ours was deleted
    // by hand stays.
    const QByteArray lock = native(lockPath());
    struct stat held{};
    struct stat there{};
    if (::fstat(fd_, &held) == 0 && ::lstat(lock.constData(), &there) == 0 && sameFile(held, there))
        ::unlink(lock.constData());
    ::close(fd_);
    fd_ = -1;
}

std::optional<FileLockOwner> FileLock::owner() const
{
    const QString path = lockPath();
    const Inspection seen = inspect(native(path));
    if (seen.found != Found::Lock)
        return std::nullopt;
    FileLockOwner owner;
    owner.pid = seen.info.pid;
    owner.program = seen.info.program;
    owner.host = seen.info.host;
    const QFileInfo file(path);
    owner.user = file.owner();
    owner.since = file.lastModified();
    owner.otherComputer = !thisComputer(seen.info);
    return owner;
}

} // namespace q40
