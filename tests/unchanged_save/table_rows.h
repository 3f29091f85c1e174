#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <map>

// What moved in a configuration file between two moments, table by table, read by SQLite
// directly (not through the program's database layer, so a fault there is not mirrored).
namespace q40::test {

// The bytes of the file at `path` as they stand (empty when it cannot be read).
QByteArray FileContent(const QString& path);

// The tables whose rows differ between two contents of one configuration file, each with what
// differs: how many rows it held before and after, and the first rows that differ (at most
// `shown`), each row's values in table order with Null, whole numbers, real numbers and texts
// told apart. Empty when nothing moved.
std::map<QString, QStringList> MovedRows(const QByteArray& before, const QByteArray& after, int shown = 3);

} // namespace q40::test
