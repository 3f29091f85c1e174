#include "unchanged_save/table_rows.h"
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <algorithm>
#include <cstring>
#include <map>

namespace q40::test {

namespace {

using TableRows = std::map<QString, QList<QByteArray>>;

// Whole numbers as digits, real numbers with an "r", texts in quotes (UTF-8, as stored).
void appendValue(QByteArray& out, sqlite3_stmt* row, int col)
{
    switch (sqlite3_column_type(row, col)) {
    case SQLITE_NULL:
        out += "Null";
        break;
    case SQLITE_INTEGER:
        out += QByteArray::number(sqlite3_column_int64(row, col));
        break;
    case SQLITE_FLOAT:
        out += QByteArray::number(sqlite3_column_double(row, col), 'g', 17) + 'r';
        break;
    default:
        out += '"';
        out.append(reinterpret_cast<const char*>(sqlite3_column_text(row, col)), sqlite3_column_bytes(row, col));
        out += '"';
        break;
    }
}

QStringList tableNames(sqlite3* db)
{
    QStringList names;
    sqlite3_stmt* list = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", -1,
                           &list, nullptr)
        != SQLITE_OK)
        return names;
    while (sqlite3_step(list) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(list, 0)));
    sqlite3_finalize(list);
    return names;
}

QList<QByteArray> rowsOf(sqlite3* db, const QString& table)
{
    QList<QByteArray> rows;
    sqlite3_stmt* read = nullptr;
    const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &read, nullptr) != SQLITE_OK)
        return {QByteArray("(not readable: ") + sqlite3_errmsg(db) + ')'};
    const int cols = sqlite3_column_count(read);
    while (sqlite3_step(read) == SQLITE_ROW) {
        QByteArray values;
        for (int c = 0; c < cols; ++c) {
            if (c > 0)
                values += ", ";
            appendValue(values, read, c);
        }
        rows << values;
    }
    sqlite3_finalize(read);
    return rows;
}

TableRows readTableRows(const QString& path)
{
    TableRows tables;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const QString& table : tableNames(db))
            tables[table] = rowsOf(db, table);
    }
    sqlite3_close(db);
    return tables;
}

TableRows tableRowsOf(const QByteArray& content, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    file.close();
    return readTableRows(path);
}

// The same pages, apart from the header's change counter and the library version that wrote it
// (a save that writes back what was there changes nothing else).
bool samePages(const QByteArray& a, const QByteArray& b)
{
    constexpr qsizetype kChangeCounter = 24;
    constexpr qsizetype kVersionValidFor = 92;
    constexpr qsizetype kHeaderEnd = 100;
    if (a.size() != b.size() || a.size() < kHeaderEnd)
        return false;
    auto same = [&](qsizetype from, qsizetype to) {
        return std::memcmp(a.constData() + from, b.constData() + from, std::size_t(to - from)) == 0;
    };
    return same(0, kChangeCounter) && same(kChangeCounter + 4, kVersionValidFor) && same(kHeaderEnd, a.size());
}

} // namespace

QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::map<QString, QStringList> MovedRows(const QByteArray& before, const QByteArray& after, int shown)
{
    if (samePages(before, after))
        return {};
    QTemporaryDir scratch;
    TableRows was = tableRowsOf(before, scratch.filePath(QStringLiteral("before.QVM")));
    TableRows is = tableRowsOf(after, scratch.filePath(QStringLiteral("after.QVM")));
    if (was.empty() || is.empty())
        return {{QStringLiteral("(the file)"), {QStringLiteral("could not be read")}}};
    static const QList<QByteArray> kNoRows;
    QStringList names;
    for (const auto& [name, rows] : was)
        names << name;
    for (const auto& [name, rows] : is)
        if (!was.count(name))
            names << name;
    std::map<QString, QStringList> moved;
    for (const QString& name : names) {
        const QList<QByteArray>& a = was.count(name) ? was[name] : kNoRows;
        const QList<QByteArray>& b = is.count(name) ? is[name] : kNoRows;
        if (a == b)
            continue;
        QStringList& lines = moved[name];
        lines << QStringLiteral("%1 rows before, %2 after").arg(a.size()).arg(b.size());
        int listed = 0;
        for (qsizetype r = 0; r < std::max(a.size(), b.size()) && listed < shown; ++r) {
            const QByteArray rowA = r < a.size() ? a[r] : QByteArray("(none)");
            const QByteArray rowB = r < b.size() ? b[r] : QByteArray("(none)");
            if (rowA == rowB)
                continue;
            lines << QStringLiteral("row %1 was (%2)").arg(r).arg(QString::fromUtf8(rowA))
                  << QStringLiteral("row %1 now (%2)").arg(r).arg(QString::fromUtf8(rowB));
            ++listed;
        }
    }
    return moved;
}

} // namespace q40::test
