#pragma once
#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QStringList>
#include <map>

// What moved in a configuration file between two moments, table by table, read by SQLite
// directly (not through the program's database layer, so a fault there is not mirrored).
namespace q40::test {

// One table as it stands: its column names and its rows in storage order, each row's values in
// column order with Null, whole numbers, real numbers and texts told apart.
struct TableRows {
    QStringList columns;
    QList<QByteArrayList> rows;
};
using FileTables = std::map<QString, TableRows>;

// The bytes of the file at `path` as they stand (empty when it cannot be read).
QByteArray FileContent(const QString& path);

// Whether two contents of one file hold the same pages (the header's change counter and the
// library version that wrote it aside): then no table can differ.
bool SamePages(const QByteArray& a, const QByteArray& b);

// The tables of a file's content (only those named, when names are given); empty when it cannot
// be read.
FileTables ReadTables(const QByteArray& content, const QStringList& only = {});

// A table's rows in short: how many, and a digest of them in storage order and one with the
// order aside. Two states of a table with equal digests hold the same rows (a comparison reads
// the rows themselves only where the digests differ, which keeps a pass over a full file
// quick).
struct TableDigest {
    qint64 rows = 0;
    quint64 inOrder = 0;
    quint64 anyOrder = 0;
    QStringList columns;
};
using FileDigests = std::map<QString, TableDigest>;

// A configuration file at one moment: its bytes and the digest of each table.
struct FileState {
    QByteArray content;
    FileDigests digests;
};
// The file at `path` as it stands (read while no save is under way).
FileState CaptureFile(const QString& path);

// Columns of a table that a comparison passes over.
using IgnoredColumns = QStringList;

// What differs between two states of one table, row by row in storage order, the ignored
// columns aside: how many rows it held before and after, and the first rows that differ (at
// most `shown`). Empty when nothing moved.
QStringList MovedRows(const TableRows& before, const TableRows& after, const IgnoredColumns& ignored = {},
                      int shown = 3);

// The rows of `before` that `after` no longer holds as they were (removed or changed), the
// ignored columns aside; rows added are no loss, and a row written again as it was is none
// either. Empty when nothing was lost.
QStringList LostRows(const TableRows& before, const TableRows& after, const IgnoredColumns& ignored = {},
                     int shown = 3);

// The rows of `before` that `after` no longer holds as they were, and the rows of `after` that
// `before` did not hold, the ignored columns aside; the order of the rows aside too (a save
// that writes a slice's records anew puts them after the others). Empty when the two hold the
// same rows.
QStringList ChangedRows(const TableRows& before, const TableRows& after, const IgnoredColumns& ignored = {},
                        int shown = 3);

} // namespace q40::test
