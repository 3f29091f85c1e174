#include "platform/write_cause.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace q40::files {

namespace {

// As much as a lock file holds: a folder with room for this has room for one.
constexpr int kScratchBytes = 256;

} // namespace

db::WriteFailure WriteFailureOfError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return db::WriteFailure::ReadOnly;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return db::WriteFailure::DiskFull;
    default: return db::WriteFailure::IoError;
    }
}

int FolderWriteError(const QString& folder)
{
    const QString name = QDir(folder).filePath(QStringLiteral(".q40-write-check-%1-%2")
                                                   .arg(QCoreApplication::applicationPid())
                                                   .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
    const QByteArray path = QFile::encodeName(name);
    // O_NONBLOCK: whatever stands at the name is never waited on.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno;
    int error = 0;
    const QByteArray bytes(kScratchBytes, ' ');
    const ssize_t written = ::write(fd, bytes.constData(), size_t(bytes.size()));
    if (written < 0)
        error = errno;
    else if (written < bytes.size())
        error = ENOSPC;   // a short write is a disk with no room for the rest
    if (::fsync(fd) != 0 && error == 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    ::unlink(path.constData());
    return error;
}

} // namespace q40::files
