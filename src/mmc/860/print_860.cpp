// The print cases of the system option, log and maintenance sheets, in the print frame from
// 850 up (print_850.h), given to each MMC's description: declared layouts where the frame's
// kinds say it, procedures for the rest. 862 and 890 print no line.
#include "mmc/860/group_860.h"
#include "mmc/860/print_850.h"
#include "print/print_context.h"
#include "print/print_sheet.h"
#include "platform/vb/runtime.h"

namespace q40 {

using namespace print830;

namespace {

const QString kRowIndent(7, QLatin1Char(' '));

QString padded(const QString& text, int width)
{
    return text.size() >= width ? text : text + QString(width - text.size(), QLatin1Char(' '));
}

QString rightAligned(const QString& text, int width)
{
    return text.size() >= width ? text : QString(width - text.size(), QLatin1Char(' ')) + text;
}

// "7" as "07", "12" as "12": the last two characters of "0" and the number.
QString twoDigits(const QString& cell)
{
    return (QStringLiteral("0") + QString::number(qint64(vb::Val(cell)))).right(2);
}

// The cells of every column from FixedCols on, joined with nothing between them.
Piece joinedCells()
{
    return [](const print::PrintContext& p, int row, int) {
        QString joined;
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col)
            joined += p.cell(row, col);
        return joined;
    };
}

// 863: the rows with a code or a first address, "(" number in 4 ") ", then every column of
// width above 0 as title in 10, ": ", value in 25, two to a line.
void print863(print::PrintContext& p, int)
{
    for (const int row : p.visibleRows()) {
        if (p.cell(row, 1).isEmpty() && p.cell(row, 2).isEmpty())
            continue;
        p.line = QStringLiteral("(") + rightAligned(p.cell(row, 0), 4) + QStringLiteral(") ");
        p.itemCounter = 1;
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col) {
            if (!p.columnShown(col))
                continue;
            p.line += padded(p.heading(col), 10) + QStringLiteral(": ") + padded(p.cell(row, col), 25);
            p.endItem(2, kRowIndent);
        }
        p.closeLine();
    }
}

// 889: "(" entry in 3 ") ", status and kind (title: value in 16), then the time stamp as
// month-day hour:minute, blanks standing for the parts not set.
QString stamp889(const print::PrintContext& p, int row)
{
    const QString month = p.cell(row, 3);
    bool isNumber = false;
    month.toDouble(&isNumber);
    if (!isNumber)
        return month;
    const auto part = [&](int col, const QString& after, const QString& blank) {
        const QString value = p.cell(row, col);
        return value.isEmpty() ? blank : twoDigits(value) + after;
    };
    return twoDigits(month) + QLatin1Char('-') + part(4, QString(), QStringLiteral("  ")) + QLatin1Char(' ') + part(5, QStringLiteral(":"), QStringLiteral("  :")) + part(6, QString(), QStringLiteral("  "));
}

void print889(print::PrintContext& p, int)
{
    for (const int row : p.visibleRows()) {
        p.line = QStringLiteral("(") + rightAligned(p.cell(row, 0), 3) + QStringLiteral(") ");
        for (const int col : {1, 2})
            p.line += p.heading(col) + QStringLiteral(": ") + padded(p.cell(row, col), 16);
        p.line += p.heading(3) + QStringLiteral(": ") + stamp889(p, row);
        p.handOver();
        p.line.clear();
    }
}

// 997: the list's title line, then per row its number, date, time, kind and value, and the
// data bytes four columns (32 bytes) to a line, split after the first 16.
void print997(print::PrintContext& p, int)
{
    p.line = QStringLiteral("( ") + p.sheet().groupLabel + QStringLiteral(": ") + p.sheet().groupText.trimmed() + QStringLiteral(" )");
    p.handOver();
    for (const int row : p.visibleRows()) {
        p.line = QStringLiteral("(") + rightAligned(p.cell(row, 0), 3) + QStringLiteral(") ") + p.heading(2) + QStringLiteral(": ") + p.cell(row, 2) + QStringLiteral("  ") + p.cell(row, 3) + QString(5, QLatin1Char(' ')) + p.heading(4) + QStringLiteral(": ") + padded(p.cell(row, 4), 30) + p.heading(5) + QStringLiteral(": ") + p.cell(row, 5);
        p.handOver();
        for (int col = 6; col <= p.lastCol(); col += 4) {
            const QString prefix = col == 6 ? QString(4, QLatin1Char(' ')) + p.heading(6) + QStringLiteral(": ")
                                            : QString(24, QLatin1Char(' '));
            const auto at = [&](int c) { return c <= p.lastCol() ? p.cell(row, c) : QString(); };
            p.line = prefix + at(col) + at(col + 1) + QLatin1Char(' ') + at(col + 2) + at(col + 3);
            p.handOver();
        }
    }
    p.line.clear();
}

} // namespace

// 860: the label in 50, ": ", the value; the hidden rows are not printed.
print850::Print PrintOf860()
{
    return Layout{LinePerRow{.line = Join({Fill(V(0), 50), Lit(QStringLiteral(": ")), V(1)})}};
}

print850::Print PrintOf863()
{
    return print863;
}

print850::Print PrintOf889()
{
    return print889;
}

// 902: the label in 21, ": ", the value in 4 and " (sec)".
print850::Print PrintOf902()
{
    return Layout{LinePerRow{.line = Join({Fill(V(0), 21), Lit(QStringLiteral(": ")), Fill(V(1), 4), Lit(QStringLiteral(" (sec)"))})}};
}

// 990: "(" address ") " and the 32 characters of the row's sixteen bytes.
print850::Print PrintOf990()
{
    return Layout{LinePerRow{.line = Join({Lit(QStringLiteral("(")), Right(V(0), 8), Lit(QStringLiteral(") ")), joinedCells()})}};
}

print850::Print PrintOf997()
{
    return print997;
}

} // namespace q40
