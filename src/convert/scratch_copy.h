#pragma once
#include <QString>
#include <QTemporaryFile>
#include <memory>

namespace q40 {
class FileLock;
}

// The copy of a file that a conversion works on, beside the file's real path (so the final rename
// stays on one file system, and replaces the file a symbolic link leads to, not the link):
// ".NAME.convert.XXXXXX". While the copy exists its conversion holds the lock
// ".NAME.convert.XXXXXX.lock"; a conversion ended by force leaves both behind, sometimes with
// SQLite's journal of the copy, and the next opening of the file removes them.
namespace q40::convert {

class ScratchCopy {
public:
    explicit ScratchCopy(const QString& original);
    ~ScratchCopy();
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;

    // Makes the locked copy of the file's bytes. False when it could not be made.
    bool make();
    QString path() const { return copy_.fileName(); }
    // The copy in the file's place, with the file's permissions, in one rename.
    bool replaceOriginal();

private:
    QString original_;
    std::unique_ptr<FileLock> lock_;  // released after the copy is gone
    QTemporaryFile copy_;              // removed unless it has taken the file's place
};

// Removes what conversions of `file` that did not finish left beside it: copies of that name
// (with their journals and locks) whose lock was left by a program on this computer that has
// ended. A copy without a lock, or locked from another computer, is removed only when nothing of
// it has changed for longer than any conversion takes; one locked by a running program stays.
void RemoveAbandonedScratchCopies(const QString& file);

} // namespace q40::convert

namespace q40 {

// Removes beside `file` what conversions of it that did not finish left there.
void RemoveAbandonedConversionCopies(const QString& file);

} // namespace q40
