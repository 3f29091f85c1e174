#include "mmc/600/print_600.h"
#include "platform/vb/runtime.h"
#include "print/print_context.h"
#include "print/print_text.h"
#include <functional>

// The group sheets print as text lines: the per-port sheets pack several ports to a line, the
// sheets with a column per group or zone print a head line per column and then its rows as items,
// several to a line, each line after the head beginning with two blanks.
namespace q40 {

using print::AlignRight;
using print::PadRight;
using print::PrintContext;

namespace {

const QString kItemIndent = QStringLiteral("  ");

// A number in its plain decimal form.
QString numberText(double value)
{
    return QString::number(value, 'g', 15);
}

// Ten times the number a text begins with: 606 counts blocks of ten entries and prints entries.
QString tenTimes(const QString& text)
{
    return numberText(10 * vb::Val(text));
}

QString stationInParentheses(const PrintContext& print, int row)
{
    return QLatin1Char('(') + AlignRight(print.cell(row, 1), 4) + QLatin1Char(')');
}

// One item for each visible port row, `perLine` to a line; the counter runs over the sheet.
void printPortItems(PrintContext& print, int perLine, const std::function<QString(int row)>& item)
{
    print.itemCounter = 1;
    for (const int row : print.visibleRows()) {
        print.line += item(row);
        print.endItem(perLine, QString());
    }
    print.closeLine();
}

// "( <label>: <value> )", a head line of its own.
void printHeadLine(PrintContext& print, const QString& label, const QString& value)
{
    print.line = QStringLiteral("( ") + label + QStringLiteral(": ") + value + QStringLiteral(" )");
    print.handOver();
    print.line.clear();
}

void printOperators(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = print.cell(0, 0) + QLatin1Char(' ') + print.cell(row, 0) + QStringLiteral(": ") + print.cell(row, 1);
        print.handOver();
    }
    print.line.clear();
}

// 601 and 603: per group column its station and the value of row 2, then the rows from 3 on.
void printGroupColumns(PrintContext& print, int labelWidth, int valueWidth, int perLine)
{
    constexpr int kHeadRow = 2;
    for (int col = print.fixedCols(); col <= print.lastCol(); ++col) {
        if (!print.columnShown(col))
            continue;
        print.line = print::NumberPrefix(print.cell(1, col)) + print.cell(kHeadRow, 0) + QStringLiteral(": ")
                     + PadRight(print.cell(kHeadRow, col), 11);
        print.handOver();
        print.line = kItemIndent;
        print.itemCounter = 1;
        for (const int row : print.visibleRows()) {
            if (row <= kHeadRow)
                continue;
            print.line += PadRight(print.cell(row, 0), labelWidth) + QStringLiteral(": ") + PadRight(print.cell(row, col), valueWidth);
            print.endItem(perLine, kItemIndent);
        }
        print.closeLine();
    }
}

// 604 and 605: per zone column its head line, then its members numbered without gaps.
void printZones(PrintContext& print)
{
    for (int col = print.fixedCols(); col <= print.lastCol(); ++col) {
        if (!print.columnShown(col))
            continue;
        printHeadLine(print, print.cell(0, 1), print.cell(1, col));
        print.line = kItemIndent;
        print.itemCounter = 1;
        for (const int row : print.visibleRows()) {
            if (print.cell(row, col).isEmpty())
                continue;
            print.line += PadRight(print.cell(0, 0) + QString::number(print.itemCounter), 9) + QStringLiteral(": ")
                          + PadRight(print.cell(row, col), 7);
            print.endItem(5, kItemIndent);
        }
        print.closeLine();
    }
}

// A port's amount as `number` gives it, five places.
QString amountItem(const PrintContext& print, int row, const std::function<QString(const QString&)>& number)
{
    return stationInParentheses(print, row) + QLatin1Char(' ') + PadRight(number(print.cell(row, 2)), 5);
}

// The number a text begins with: 608 and 609 print the amount the sheet shows.
QString asShown(const QString& text)
{
    return numberText(vb::Val(text));
}

// 607: per group row its station, then the columns from 2 as items, three to a line; the time
// columns 15, 16, 18 and 19 print inside the options of columns 14 and 17.
QString labelOf607(const PrintContext& print, int col)
{
    switch (col) {
    case 2:
    case 3:
    case 8:
    case 9:
    case 10:
    case 14:
    case 17:
        return print.cell(1, col) + QLatin1Char(' ') + print.cell(0, col);
    default:
        return print.cell(0, col);
    }
}

QString valueOf607(const PrintContext& print, int row, int col)
{
    QString value = print.cell(row, col);
    if ((col == 14 || col == 17) && col + 2 <= print.lastCol() && !print.cell(row, col + 2).isEmpty()) {
        const QString minutes = print.cell(row, col + 1);
        const QString seconds = print::TwoDigit(print.cell(row, col + 2));
        value += QLatin1Char('(') + (minutes.isEmpty() ? seconds : print::TwoDigit(minutes) + QLatin1Char(':') + seconds)
                 + QLatin1Char(')');
    }
    return value;
}

void printGroupOptions(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = stationInParentheses(print, row);
        print.handOver();
        print.line = kItemIndent;
        print.itemCounter = 1;
        for (int col = 2; col <= print.lastCol(); ++col) {
            if (!print.columnShown(col) || col == 15 || col == 16 || col == 18 || col == 19)
                continue;
            print.line += PadRight(labelOf607(print, col), 16) + QStringLiteral(": ") + PadRight(valueOf607(print, row, col), 12);
            print.endItem(3, kItemIndent);
        }
        print.closeLine();
    }
}

// 610: two entries a line, each with all its columns.
void printEntries(PrintContext& print)
{
    print.itemCounter = 1;
    for (const int row : print.visibleRows()) {
        print.line += QLatin1Char('(') + AlignRight(print.cell(row, 0), 3) + QStringLiteral(") ");
        for (int col = print.fixedCols(); col <= print.lastCol(); ++col)
            print.line += print.cell(0, col) + QStringLiteral(": ") + PadRight(print.cell(row, col), 9);
        print.endItem(2, QString());
    }
    print.closeLine();
}

// 615: per group column its option, then every visible place, five to a line.
void printMemberGroups(PrintContext& print)
{
    for (int col = print.fixedCols(); col <= print.lastCol(); ++col) {
        if (!print.columnShown(col))
            continue;
        print.line = QLatin1Char('(') + print.cell(0, col) + QStringLiteral(") ") + print.cell(1, 0) + QStringLiteral(": ")
                     + PadRight(print.cell(1, col), 11);
        print.handOver();
        print.itemCounter = 1;
        print.line = kItemIndent;
        for (const int row : print.visibleRows()) {
            if (row < 2)
                continue;
            print.line += PadRight(print.cell(row, 0), 9) + QStringLiteral(": ") + PadRight(print.cell(row, col), 7);
            print.endItem(5, kItemIndent);
        }
        print.closeLine();
    }
}

} // namespace

void PrintDataOfMmc_600(PrintContext& print, int mmc)
{
    print.startLayout();
    switch (mmc) {
    case 600: printOperators(print); break;
    case 601: printGroupColumns(print, 13, 15, 3); break;
    case 603: printGroupColumns(print, 8, 7, 5); break;
    case 604:
    case 605: printZones(print); break;
    case 606:
        printHeadLine(print, print.sheet().groupLabel, tenTimes(print.sheet().groupText));
        printPortItems(print, 7, [&](int row) { return amountItem(print, row, tenTimes); });
        break;
    case 607: printGroupOptions(print); break;
    case 608:
    case 609: printPortItems(print, 7, [&](int row) { return amountItem(print, row, asShown); }); break;
    case 610: printEntries(print); break;
    case 611:
    case 612:
        printPortItems(print, 3, [&](int row) {
            return stationInParentheses(print, row) + QLatin1Char(' ') + PadRight(print.cell(row, 2), 20);
        });
        break;
    case 614:
        printHeadLine(print, print.sheet().groupLabel, vb::Trim(print.sheet().groupText));
        printPortItems(print, 8, [&](int row) { return stationInParentheses(print, row) + PadRight(print.cell(row, 2), 5); });
        break;
    case 615: printMemberGroups(print); break;
    case 616:
        printPortItems(print, 6, [&](int row) {
            return stationInParentheses(print, row) + QLatin1Char(' ') + PadRight(print.cell(row, 2), 8);
        });
        break;
    default: break;   // 602, 613 and the rest print nothing
    }
}

} // namespace q40
