#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

// The compound file that holds a binary workbook: a small file system of fixed-size sectors, whose
// workbook stream ("Workbook", or "Book" in older files) holds the workbook's records. Read
// here to look at the records before freexl does, and written again with one stream when the
// workbook reader hands freexl a workbook whose records it has made readable.
namespace q40::spreadsheet {

// The workbook stream of the compound file at `path`; nothing when the file is no compound file
// this reader follows (a damaged one included), or holds no workbook stream. Every chain is held
// to the file's sectors, so a damaged file cannot make it loop or read past the file.
std::optional<QByteArray> ReadWorkbookStream(const QString& path);

// A compound file of 4096-byte sectors with one stream, "Workbook", holding `head` and then
// `tail` (padded with zero bytes to whole sectors, so that it never lands in the small-stream
// area). Written to the open file descriptor `fd` from its current position; false when the
// stream is too large for the format's first 109 allocation sectors (about 450 MB) or a write
// failed.
bool WriteWorkbookFile(int fd, QByteArrayView head, QByteArrayView tail);

} // namespace q40::spreadsheet
