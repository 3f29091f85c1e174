/*
 * Converts between a grid range and tab-separated clipboard text. Copying skips hidden rows and
 * columns, and the two split functions undo the joining.
 */
#include "sheet/clipboard_text.h"

namespace q40 {

namespace {
const QString kLineEnd = QStringLiteral("\r\n");
const QChar kCellSeparator = QLatin1Char('\t');
} // namespace

QString RangeToClipboardText(const GridModel& grid, const CellRange& range)
{
    QString text;
    for (int r = range.top; r <= range.bottom; ++r) {
        if (!grid.rowShown(r))
            continue;
        QStringList cells;
        for (int c = range.left; c <= range.right; ++c) {
            if (grid.colShown(c))
                cells << grid.textMatrix(r, c);
        }
        text += cells.join(kCellSeparator) + kLineEnd;
    }
    return text;
}

QStringList ClipboardLines(const QString& text)
{
    if (text.isEmpty())
        return {};
    // Splitting keeps empty parts: "a\r\nb\r\n" gives "a", "b" and an empty last line, which
    // callers must expect.
    return text.split(kLineEnd);
}

QStringList ClipboardCells(const QString& line)
{
    return line.split(kCellSeparator);
}

} // namespace q40
