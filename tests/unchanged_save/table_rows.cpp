/*
 * Reads a SQLite file with its own queries and tells how two states of it differ. CaptureFile
 * keeps the raw bytes with a digest per table, which is cheap to compare. ReadTables later turns
 * such kept bytes back into full rows where a comparison needs them. Both readings take the rows
 * in rowid order, so digests and rows speak of the same sequence. MovedRows, LostRows and
 * ChangedRows first turn each row into one line of text with the ignored columns masked, then
 * compare the lines, by position in the first and as counted sets in the other two.
 */
#include "unchanged_save/table_rows.h"
#include <QFile>
#include <QTemporaryDir>
#include <sqlite3.h>
#include <algorithm>
#include <cstring>
#include <map>

namespace q40::test {

namespace {

// Whole numbers as digits, real numbers with an "r", texts in quotes (UTF-8, as stored).
QByteArray valueOf(sqlite3_stmt* row, int col)
{
    // SQLite types each value, not each column, so the type is asked per cell: 1, 1.0 and '1' come
    // out as 1, 1r and "1", and a change of type alone shows as a difference.
    switch (sqlite3_column_type(row, col)) {
    case SQLITE_NULL:
        return "Null";
    case SQLITE_INTEGER:
        return QByteArray::number(sqlite3_column_int64(row, col));
    case SQLITE_FLOAT:
        // 17 significant digits tell any two doubles apart, so 0.1 is written as
        // 0.10000000000000001r.
        return QByteArray::number(sqlite3_column_double(row, col), 'g', 17) + 'r';
    default:
        return '"' + QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(row, col)), sqlite3_column_bytes(row, col))
               + '"';
    }
}

// Leaves out SQLite's internal tables, such as sqlite_sequence. A failed query gives an empty
// list, so the caller sees a file without tables.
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

// A table that cannot be read gives a single row holding the error text and no columns, so a
// comparison with a readable state reports it rather than taking it for an empty table.
TableRows rowsOf(sqlite3* db, const QString& table)
{
    TableRows content;
    sqlite3_stmt* read = nullptr;
    // The quotes are needed because tables may be named by a number: a bare 704 after FROM is a
    // syntax error. The fixed order matters because MovedRows compares rows by position. A table
    // declared WITHOUT ROWID has no such column and takes the unreadable path below.
    const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &read, nullptr) != SQLITE_OK) {
        content.rows << QByteArrayList{QByteArray("(not readable: ") + sqlite3_errmsg(db) + ')'};
        return content;
    }
    const int cols = sqlite3_column_count(read);
    for (int c = 0; c < cols; ++c)
        content.columns << QString::fromUtf8(sqlite3_column_name(read, c));
    while (sqlite3_step(read) == SQLITE_ROW) {
        QByteArrayList values;
        for (int c = 0; c < cols; ++c)
            values << valueOf(read, c);
        content.rows << values;
    }
    sqlite3_finalize(read);
    return content;
}

// An empty `only` means every table. The handle is closed after a failed open too, since SQLite
// normally hands one back even then; closing a null handle does nothing.
FileTables readTables(const QString& path, const QStringList& only)
{
    FileTables tables;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const QString& table : tableNames(db))
            if (only.isEmpty() || only.contains(table))
                tables[table] = rowsOf(db, table);
    }
    sqlite3_close(db);
    return tables;
}

// FNV-1a over the bytes, then a final mix, so that a sum of row digests does not let rows
// cancel out.
quint64 addBytes(quint64 hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Each byte is folded in before the multiplication, so the result depends on the order of the
    // bytes; the product wraps at 64 bits by design.
    for (std::size_t i = 0; i < size; ++i)
        hash = (hash ^ bytes[i]) * 0x100000001b3ULL;
    return hash;
}

// Every step can be undone (a shifted xor, a multiplication by an odd number), so two different
// inputs never give the same result. Zero stays zero.
quint64 mixed(quint64 x)
{
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

// Digests one row, value by value. The type goes in before each value, so 1 and 1.0 differ and a
// Null still leaves its mark. Numbers are hashed as they lie in memory, which is enough for
// digests compared within one run.
quint64 rowDigest(sqlite3_stmt* row, int cols)
{
    quint64 hash = 0xcbf29ce484222325ULL;
    for (int c = 0; c < cols; ++c) {
        const unsigned char type = static_cast<unsigned char>(sqlite3_column_type(row, c));
        hash = addBytes(hash, &type, 1);
        if (type == SQLITE_INTEGER) {
            const sqlite3_int64 value = sqlite3_column_int64(row, c);
            hash = addBytes(hash, &value, sizeof value);
        } else if (type == SQLITE_FLOAT) {
            const double value = sqlite3_column_double(row, c);
            hash = addBytes(hash, &value, sizeof value);
        } else if (type != SQLITE_NULL) {
            const void* text = sqlite3_column_blob(row, c);
            const int size = sqlite3_column_bytes(row, c);
            // The length goes first to fix where a text ends. Without it the texts "a\x03b" and ""
            // would feed the same bytes as "a" and "b\x03", because the type byte of a text is 3.
            // An empty value may come with a null pointer, which addBytes never reads at size 0.
            hash = addBytes(hash, &size, sizeof size);
            hash = addBytes(hash, text, std::size_t(size));
        }
    }
    return mixed(hash);
}

// Runs the same query as rowsOf but keeps only running digests, so a large table costs no memory
// for its rows.
TableDigest digestOf(sqlite3* db, const QString& table)
{
    TableDigest digest;
    sqlite3_stmt* read = nullptr;
    const QByteArray sql = "SELECT * FROM \"" + table.toUtf8() + "\" ORDER BY rowid";
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &read, nullptr) != SQLITE_OK) {
        digest.rows = -1;   // not readable: never equal to a readable state
        return digest;
    }
    const int cols = sqlite3_column_count(read);
    for (int c = 0; c < cols; ++c)
        digest.columns << QString::fromUtf8(sqlite3_column_name(read, c));
    while (sqlite3_step(read) == SQLITE_ROW) {
        const quint64 row = rowDigest(read, cols);
        // The chained digest changes when two rows swap places; the sum does not, since A + B
        // equals B + A. A sum also counts duplicates, where an xor of two equal rows would cancel
        // to nothing.
        digest.inOrder = mixed(digest.inOrder ^ row);
        digest.anyOrder += row;
        ++digest.rows;
    }
    sqlite3_finalize(read);
    return digest;
}

// A row as one line, the ignored columns shown as "~".
QByteArray lineOf(const QByteArrayList& row, const QList<bool>& ignored)
{
    QByteArray line;
    for (qsizetype c = 0; c < row.size(); ++c) {
        if (c > 0)
            line += ", ";
        // The bounds check is for the error row of an unreadable table, which has a value but no
        // column.
        line += c < ignored.size() && ignored[c] ? QByteArray("~") : row[c];
    }
    return line;
}

// Ignored columns are matched by exact name against this table's own columns, so each of two
// states is masked rightly even if its columns stand in another order.
QList<QByteArray> linesOf(const TableRows& table, const IgnoredColumns& ignoredNames)
{
    QList<bool> ignored;
    for (const QString& column : table.columns)
        ignored << ignoredNames.contains(column);
    QList<QByteArray> lines;
    for (const QByteArrayList& row : table.rows)
        lines << lineOf(row, ignored);
    return lines;
}

} // namespace

QByteArray FileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool SamePages(const QByteArray& a, const QByteArray& b)
{
    // Byte offsets in SQLite's 100-byte file header. Bytes 24 to 27 and 92 to 99 are passed over;
    // 0 to 23, 28 to 91 and everything from 100 on must match. Contents shorter than a header are
    // never the same, so two failed reads (both empty) do not count as equal.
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

FileTables ReadTables(const QByteArray& content, const QStringList& only)
{
    // SQLite opens a path, not bytes in memory, so the content goes through a scratch file that is
    // deleted with its directory on return.
    QTemporaryDir scratch;
    const QString path = scratch.filePath(QStringLiteral("tables.QVM"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        return {};
    // Closing flushes Qt's write buffer; SQLite could otherwise find an incomplete file.
    file.close();
    return readTables(path, only);
}

FileState CaptureFile(const QString& path)
{
    // The bytes and the digests come from two separate readings, so the file must not change
    // between them or they would describe different states.
    FileState state{FileContent(path), {}};
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        for (const QString& table : tableNames(db))
            state.digests[table] = digestOf(db, table);
    }
    sqlite3_close(db);
    return state;
}

QStringList MovedRows(const TableRows& before, const TableRows& after, const IgnoredColumns& ignored, int shown)
{
    const QList<QByteArray> a = linesOf(before, ignored);
    const QList<QByteArray> b = linesOf(after, ignored);
    // The column names are compared too: after a renaming alone the rows match, and the answer is
    // just the line with the two row counts.
    if (a == b && before.columns == after.columns)
        return {};
    QStringList lines{QStringLiteral("%1 rows before, %2 after").arg(a.size()).arg(b.size())};
    int listed = 0;
    // Rows are paired by position, so one row inserted at the top makes each later pair differ
    // unless neighbours are equal. `shown` keeps such a report short.
    for (qsizetype r = 0; r < std::max(a.size(), b.size()) && listed < shown; ++r) {
        const QByteArray rowA = r < a.size() ? a[r] : QByteArray("(none)");
        const QByteArray rowB = r < b.size() ? b[r] : QByteArray("(none)");
        if (rowA == rowB)
            continue;
        lines << QStringLiteral("row %1 was (%2)").arg(r).arg(QString::fromUtf8(rowA))
              << QStringLiteral("row %1 now (%2)").arg(r).arg(QString::fromUtf8(rowB));
        ++listed;
    }
    return lines;
}

namespace {

// The rows of `from` that `in` does not hold (each row of `in` answering for one), at most
// `shown` of them, and how many there are.
std::pair<int, QStringList> rowsMissing(const TableRows& from, const TableRows& in, const IgnoredColumns& ignored, int shown)
{
    // Counting the lines makes duplicates answer one for one: with x, x, y in `from` and x, y in
    // `in`, one x is missing.
    std::map<QByteArray, int> held;
    for (const QByteArray& line : linesOf(in, ignored))
        ++held[line];
    QStringList missing;
    int count = 0;
    for (const QByteArray& line : linesOf(from, ignored)) {
        if (held[line] > 0) {
            --held[line];
            continue;
        }
        // The count runs on past `shown`, so the total reported is the true one even when few rows
        // are listed.
        if (++count <= shown)
            missing << QStringLiteral("(%1)").arg(QString::fromUtf8(line));
    }
    return {count, missing};
}

} // namespace

QStringList LostRows(const TableRows& before, const TableRows& after, const IgnoredColumns& ignored, int shown)
{
    auto [count, lost] = rowsMissing(before, after, ignored, shown);
    if (count == 0)
        return {};
    lost.prepend(QStringLiteral("%1 of %2 rows no longer held as they were (%3 rows after), such as").arg(count).arg(before.rows.size()).arg(after.rows.size()));
    return lost;
}

// A changed row appears in both halves: its old values among the lost rows, its new values among
// the gained ones.
QStringList ChangedRows(const TableRows& before, const TableRows& after, const IgnoredColumns& ignored, int shown)
{
    QStringList changed = LostRows(before, after, ignored, shown);
    auto [count, gained] = rowsMissing(after, before, ignored, shown);
    if (count > 0) {
        gained.prepend(QStringLiteral("%1 rows held now that were not held before, such as").arg(count));
        changed << gained;
    }
    return changed;
}

} // namespace q40::test
