/*
 * Parses cell references into 1-based rows and columns, writes references and numbers as text, and
 * copies a range of an open workbook out as rows of cell texts. A reference outside kMaxRows and
 * kMaxColumns is refused while it is parsed, so a CellRef from ParseCellRef names a possible cell.
 * The reader in use is one unowned pointer for the whole process: while it is null,
 * spreadsheetReader() falls back to FreexlReader(), and a ScopedSpreadsheetReader swaps it for its
 * own lifetime.
 */
#include "platform/spreadsheet/spreadsheet_reader.h"
#include "platform/spreadsheet/workbook_process.h"
#include <QFileInfo>
#include <cmath>

namespace q40::spreadsheet {

namespace {

SpreadsheetReader* gReader = nullptr;

[[noreturn]] void invalidReference(const QString& text)
{
    throw SpreadsheetError(SpreadsheetError::InvalidReference,
                           QStringLiteral("not a cell reference: \"%1\"").arg(text));
}

} // namespace

CellRef ParseCellRef(const QString& text)
{
    const QString ref = text.trimmed().toUpper();
    int i = 0;
    int col = 0;
    while (i < ref.size() && ref[i] >= u'A' && ref[i] <= u'Z') {
        // Letters count in base 26 with A as 1, so "IV" gives 9 * 26 + 22 = 256. Checking after
        // each letter keeps a long run of letters from overflowing.
        col = col * 26 + (ref[i].unicode() - u'A' + 1);
        if (col > kMaxColumns)
            invalidReference(text);
        ++i;
    }
    if (i == 0 || i == ref.size())
        invalidReference(text);
    long row = 0;
    for (; i < ref.size(); ++i) {
        // isDigit() also accepts the digits of other scripts, for which subtracting '0' would give
        // a wrong value.
        if (!ref[i].isDigit() || ref[i].unicode() > 127)
            invalidReference(text);
        row = row * 10 + (ref[i].unicode() - u'0');
        if (row > kMaxRows)
            invalidReference(text);
    }
    if (row < 1)
        invalidReference(text);
    return {int(row), col};
}

CellRange ParseRange(const QString& from, const QString& to)
{
    const CellRef a = ParseCellRef(from);
    const CellRef b = ParseCellRef(to);
    return {std::min(a.row, b.row), std::min(a.col, b.col), std::max(a.row, b.row), std::max(a.col, b.col)};
}

QString NumberText(double value)
{
    // Also true for negative zero, which would otherwise come out as "-0".
    if (value == 0)
        return QStringLiteral("0");
    QString text = QString::number(value, 'g', 15);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0)
        text[e] = u'E';
    return text;
}

SpreadsheetReader& spreadsheetReader()
{
    return gReader ? *gReader : FreexlReader();
}

void setSpreadsheetReader(SpreadsheetReader* reader)
{
    gReader = reader;
}

ScopedSpreadsheetReader::ScopedSpreadsheetReader(SpreadsheetReader& reader) : previous_(gReader)
{
    gReader = &reader;
}

ScopedSpreadsheetReader::~ScopedSpreadsheetReader()
{
    gReader = previous_;
}

QString CellRefText(const CellRef& cell)
{
    QString letters;
    // Taking 1 off first lets Z be a digit: 256 gives 255 % 26 = 21, V, and leaves 9, which gives
    // 8, I, so "IV".
    for (int col = cell.col; col > 0; col = (col - 1) / 26)
        letters.prepend(QChar(u'A' + (col - 1) % 26));
    return letters + QString::number(cell.row);
}

void RequireRegularFile(const QString& path)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw SpreadsheetError(SpreadsheetError::CannotOpen, QStringLiteral("%1 does not exist.").arg(path));
    // isFile() is false for a pipe, a device or a socket, and for a folder; a link counts as what it names.
    if (!file.isFile())
        throw SpreadsheetError(SpreadsheetError::CannotOpen,
                               QStringLiteral("%1 is not a regular file but a named pipe, a device or a folder, "
                                              "so it cannot be a workbook.")
                                   .arg(path));
}

void ForEachRangeRow(const Workbook& book, const QString& sheetName, const CellRange& range,
                     const std::function<void(QStringList&&)>& row)
{
    const int sheet = int(book.sheetNames().indexOf(sheetName));
    if (sheet < 0)
        throw SpreadsheetError(SpreadsheetError::NoSuchSheet, QStringLiteral("The workbook has no worksheet \"%1\".").arg(sheetName));
    // Each row is handed over before the next is read, so a cell that throws leaves the earlier
    // rows already delivered.
    for (int r = range.firstRow; r <= range.lastRow; ++r) {
        QStringList cells;
        cells.reserve(range.cols());
        for (int c = range.firstCol; c <= range.lastCol; ++c)
            cells << book.cellText(sheet, r, c);
        row(std::move(cells));
    }
}

std::vector<QStringList> ReadRange(const Workbook& book, const QString& sheetName, const CellRange& range)
{
    std::vector<QStringList> rows;
    // Needs the corners in order, as ParseRange returns them: a negative count would turn into a
    // huge size.
    rows.reserve(size_t(range.rows()));
    ForEachRangeRow(book, sheetName, range, [&rows](QStringList&& cells) { rows.push_back(std::move(cells)); });
    return rows;
}

} // namespace q40::spreadsheet
