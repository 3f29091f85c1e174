#include "convert/scratch_copy.h"
#include "platform/clock.h"
#include "platform/file_lock.h"
#include "platform/file_mode.h"
#include "platform/real_path.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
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
    // The lock is read as every lock is: only a regular file, never in a way that can block.
    FileLock lock(folder.filePath(copy));
    bool abandoned = false;
    if (names.contains(copy + kLockSuffix)) {
        switch (lock.tryLock()) {
        case FileLock::Result::Held: abandoned = true; break;  // taken only when its holder has ended
        case FileLock::Result::HeldElsewhere: {
            const auto owner = lock.owner();
            abandoned = (!owner || owner->otherComputer) && untouchedForLong(folder, names);
            break;
        }
        case FileLock::Result::Unreadable: abandoned = untouchedForLong(folder, names); break;
        case FileLock::Result::CannotLock: break;
        }
    } else {
        abandoned = untouchedForLong(folder, names);
    }
    if (!abandoned)
        return;
    for (const QString& name : names)
        if (!name.endsWith(kLockSuffix))
            QFile::remove(folder.filePath(name));
    if (!lock.isHeld())
        QFile::remove(lock.lockPath());  // a lock from another computer, or one that could not be read
}

} // namespace

ScratchCopy::ScratchCopy(const QString& original)
    : original_(files::RealPathOf(original)),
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
    lock_ = std::make_unique<FileLock>(copy_.fileName());
    if (lock_->tryLock() != FileLock::Result::Held)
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
    const QFileInfo info(files::RealPathOf(file));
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
