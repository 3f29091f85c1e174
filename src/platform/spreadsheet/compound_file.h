#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

// The compound file that holds a binary workbook: a small file system of fixed-size sectors, whose
// workbook stream ("Workbook", or "Book" in older files) holds the workbook's records. Read here
// to look at the records before freexl does, and written again with one stream when the workbook
// reader hands freexl a workbook whose records it has made readable.
namespace q40::spreadsheet {

// The workbook stream of a compound file, read from the file where it lies, a piece at a time:
// the stream is never held whole in memory. Every chain is held to the file's sectors, so a
// damaged file cannot make it loop or read past the file.
class WorkbookStream {
public:
    // Nothing when the file is no compound file this reader follows (a damaged one included), or
    // holds no workbook stream.
    static std::unique_ptr<WorkbookStream> Open(const QString& path);

    qint64 size() const { return size_; }
    // `length` bytes from `offset`; fewer at the stream's end or when the file cannot be read.
    QByteArray read(qint64 offset, qint64 length) const;
    // The stream from `offset` to its end, written to the open file descriptor `fd`; false when a
    // read or a write failed.
    bool copyTo(int fd, qint64 offset) const;

private:
    WorkbookStream() = default;

    mutable QFile file_;
    qint64 sectorSize_ = 512;
    std::vector<qint64> sectorAt_;   // the file offset of each of the stream's sectors, in order
    QByteArray small_;               // a stream shorter than the cutoff, read whole
    bool inSmall_ = false;
    qint64 size_ = 0;
};

// A compound file of 4096-byte sectors with one stream, "Workbook", holding `head` and then the
// stream `rest` from `restAt` on (padded with zero bytes to whole sectors, so that it never lands
// in the small-stream area). Written to the open file descriptor `fd` from its current position;
// false when the stream is too large for the format's first 109 allocation sectors (about 450 MB)
// or a read or write failed.
bool WriteWorkbookFile(int fd, QByteArrayView head, const WorkbookStream& rest, qint64 restAt);

} // namespace q40::spreadsheet
