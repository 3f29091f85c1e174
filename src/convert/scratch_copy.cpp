#include "convert/scratch_copy.h"
#include "platform/clock.h"
#include "platform/file_mode.h"
#include "shell/targets.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QRegularExpression>
#include <QSysInfo>
#include <cstdio>
#include <map>

namespace q40::convert {

namespace {

const QString kInfix = QStringLiteral(".convert.");
const QString kLockSuffix = QStringLiteral(".lock");
// A conversion at full capacity takes seconds; a copy untouched for a day is no conversion's.
constexpr qint64 kLongestConversionSecs = 24 * 60 * 60;

QString copyPrefix(const QFileInfo& file)
{
    return QStringLiteral(".") + file.fileName() + kInfix;
}

// Whether nothing of the copy (the copy, its journal, its lock) has changed for longer than a
// conversion takes.
bool untouchedForLong(const QDir& folder, const QStringList& names)
{
    const QDateTime now = CurrentDateTime();
    for (const QString& name : names) {
        const QDateTime changed = QFileInfo(folder.filePath(name)).lastModified();
        if (!changed.isValid() || changed.secsTo(now) <= kLongestConversionSecs)
            return false;
    }
    return true;
}

// Removes the copy's files when its conversion did not finish; its lock goes last.
void removeIfAbandoned(const QDir& folder, const QString& copy, const QStringList& names)
{
    const QString lockPath = folder.filePath(copy + kLockSuffix);
    const bool locked = QFileInfo::exists(lockPath);
    QLockFile lock(lockPath);
    lock.setStaleLockTime(0);  // only an ended holder makes a lock stale
    bool abandoned = false;
    if (locked) {
        qint64 pid = 0;
        QString host;
        QString application;
        const bool known = lock.getLockInfo(&pid, &host, &application);
        const bool here = known && (host.isEmpty() || host == QSysInfo::machineHostName());
        if (here)
            abandoned = lock.tryLock(0);  // taken only when its holder has ended
        else
            abandoned = untouchedForLong(folder, names);
    } else {
        abandoned = untouchedForLong(folder, names);
    }
    if (!abandoned)
        return;
    for (const QString& name : names)
        if (!name.endsWith(kLockSuffix))
            QFile::remove(folder.filePath(name));
    if (!lock.isLocked())
        QFile::remove(lockPath);  // a lock from another computer, or one that could not be read
}

} // namespace

ScratchCopy::ScratchCopy(const QString& original)
    : original_(QFileInfo(original).absoluteFilePath()),
      copy_(QFileInfo(original_).absolutePath() + QLatin1Char('/') + copyPrefix(QFileInfo(original_))
            + QStringLiteral("XXXXXX"))
{
}

ScratchCopy::~ScratchCopy() = default;

bool ScratchCopy::make()
{
    QFile source(original_);
    if (!source.open(QIODevice::ReadOnly) || !copy_.open())
        return false;
    lock_ = std::make_unique<QLockFile>(copy_.fileName() + kLockSuffix);
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0))
        return false;
    for (;;) {
        const QByteArray block = source.read(1 << 20);
        if (block.isEmpty())
            break;
        if (copy_.write(block) != block.size())
            return false;
    }
    const bool ok = source.error() == QFileDevice::NoError && copy_.flush();
    copy_.close();
    return ok;
}

bool ScratchCopy::replaceOriginal()
{
    if (!files::setMode(copy_.fileName(), files::modeFor(original_)))
        return false;
    if (std::rename(QFile::encodeName(copy_.fileName()).constData(), QFile::encodeName(original_).constData()) != 0)
        return false;
    copy_.setAutoRemove(false);
    return true;
}

void RemoveAbandonedScratchCopies(const QString& file)
{
    const QFileInfo info(file);
    const QDir folder = info.absoluteDir();
    const QString prefix = copyPrefix(info);
    // The copy's own name (six letters or digits after the prefix) and what SQLite and the lock
    // put beside it.
    const QRegularExpression ownName(QStringLiteral("^%1([A-Za-z0-9]{6})(-journal|-wal|-shm|%2)?$")
                                         .arg(QRegularExpression::escape(prefix), QRegularExpression::escape(kLockSuffix)));
    std::map<QString, QStringList> copies;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = ownName.match(name);
        if (match.hasMatch())
            copies[prefix + match.captured(1)] << name;
    }
    for (const auto& [copy, names] : copies)
        removeIfAbandoned(folder, copy, names);
}

} // namespace q40::convert

namespace q40 {

void RemoveAbandonedConversionCopies(const QString& file)
{
    convert::RemoveAbandonedScratchCopies(file);
}

} // namespace q40
