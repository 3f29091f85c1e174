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

// The tables of a file's content; empty when it cannot be read.
FileTables ReadTables(const QByteArray& content);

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

} // namespace q40::test
