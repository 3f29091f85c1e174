#include "mmc/500/print_500.h"
#include "mmc/500/cells_500.h"
#include "platform/grid/grid_model.h"
#include "print/print_context.h"
#include "print/print_engine.h"

namespace q40 {

using namespace print;
using mmc500::IsEmptyCell;
using mmc500::TwoDigitNumber;

namespace {

// Every data row, whatever its height: the layouts that take their rows by number, and the
// lists that number their complete entries, print the rows the range selection left out too.
std::vector<int> allDataRows(const PrintContext& print)
{
    std::vector<int> rows;
    for (int r = print.grid().fixedRows(); r < print.grid().rows(); ++r)
        rows.push_back(r);
    return rows;
}

bool allFilled(const PrintContext& print, int row, int firstCol, int lastCol)
{
    for (int c = firstCol; c <= lastCol; ++c) {
        if (IsEmptyCell(print.cell(row, c)))
            return false;
    }
    return true;
}

// Items "name: value" of the item-row sheets (500, 501, 514), n to a line over the whole print.
void printItemList(PrintContext& print, int valueCol, const ItemWidths& widths, int perLine)
{
    for (const int row : print.visibleRows()) {
        print.line += LabelItem(print.cell(row, 1), print.cell(row, valueCol), widths);
        print.endItem(perLine, QString());
    }
    print.closeLine();
}

// One line per fixed row: the untrimmed label padded, ": " and the value.
void printLabelledRows(PrintContext& print, const std::vector<int>& rows, int labelWidth, bool trimLabel)
{
    for (const int row : rows) {
        const QString label = trimLabel ? print.cell(row, 0) : print.rawCell(row, 0);
        print.line = PadRight(label, labelWidth) + QStringLiteral(": ") + print.cell(row, 1);
        print.handOver();
    }
    print.line.clear();
}

// "2024-3-9  <weekday>  08:05": the date as the cells show it, the time in two digits each.
void printDateTime(PrintContext& print)
{
    const QString twoBlanks = Spaces(2);
    print.line = print.cell(1, 1) + QLatin1Char('-') + print.cell(2, 1) + QLatin1Char('-') + print.cell(3, 1) + twoBlanks + print.cell(4, 1) + twoBlanks + TwoDigit(print.cell(5, 1)) + QLatin1Char(':') + TwoDigit(print.cell(6, 1));
    print.handOver();
    print.line.clear();
}

// A cadence pair under its title: "Cadence 1           On: 30    Off: 45".
QString pairItem(const PrintContext& print, int row, int col, int titleWidth)
{
    const QString first = PadRight(print.cell(0, col), titleWidth) + print.cell(1, col) + QStringLiteral(": ") + print.cell(row, col);
    return PadRight(first, 30) + print.cell(1, col + 1) + QStringLiteral(": ") + print.cell(row, col + 1);
}

void printLines(PrintContext& print, const QStringList& lines)
{
    for (const QString& text : lines) {
        print.line = text;
        print.handOver();
    }
    print.line.clear();
}

// Three lines per tone: the name and mode, then each cadence pair indented under it.
void printTones(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        printLines(print, {PadRight(print.rawCell(row, 1), 14) + QStringLiteral(": ") + print.cell(row, 3),
                           Spaces(16) + pairItem(print, row, 4, 20), Spaces(16) + pairItem(print, row, 6, 20)});
    }
}

// Two lines per ring pattern: the name with the first pair, the second pair under it.
void printRingPatterns(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        printLines(print, {PadRight(print.rawCell(row, 1), 11) + QStringLiteral(": ") + pairItem(print, row, 3, 18),
                           Spaces(13) + pairItem(print, row, 5, 18)});
    }
}

// The day chosen, then one line per period: " Period 0: (08:00) - (17:30)     ".
void printWeekSchedule(PrintContext& print)
{
    printLines(print, {QStringLiteral("( ") + print.sheet().groupLabel + QStringLiteral(": ") + print.sheet().groupText.trimmed() + QStringLiteral(" )")});
    for (const int row : print.visibleRows()) {
        printLines(print, {QLatin1Char(' ') + print.cell(0, 0) + QLatin1Char(' ') + print.cell(row, 0) + QStringLiteral(": ") + TimeOf(print.cell(row, 1), print.cell(row, 2)) + QStringLiteral(" - ") + TimeOf(print.cell(row, 3), print.cell(row, 4)) + Spaces(5)});
    }
}

// The holiday group, then the complete dates numbered without gaps, six to a line.
void printHolidays(PrintContext& print)
{
    printLines(print, {print.sheet().groupLabel.trimmed() + QStringLiteral(": ") + print.sheet().groupText.trimmed()});
    int number = 1;
    for (const int row : allDataRows(print)) {
        if (!allFilled(print, row, 1, 2))
            continue;
        print.line += QLatin1Char('(') + AlignRight(QString::number(number), 3) + QStringLiteral(") ") + TwoDigitNumber(print.cell(row, 1)) + QLatin1Char('-') + TwoDigitNumber(print.cell(row, 2)) + Spaces(5);
        if (number % 6 == 0) {
            print.handOver();
            print.line.clear();
        }
        ++number;
    }
    print.closeLine();
}

QString zeroFilled(const QString& cell)
{
    return cell.size() < 2 ? QLatin1Char('0') + cell : cell;
}

// One line per alarm: "Alarm 1   : 08: 05", the label alone when the time is not complete.
void printAlarmTimes(PrintContext& print)
{
    for (const int row : allDataRows(print)) {
        QString text = PadRight(print.cell(row, 0), 10) + QStringLiteral(": ");
        if (allFilled(print, row, 1, 2))
            text += zeroFilled(print.cell(row, 1)) + QStringLiteral(": ") + zeroFilled(print.cell(row, 2));
        printLines(print, {text});
    }
}

// The complete periods numbered without gaps: "( 1) 2009-02-01 ~ 2009-11-30".
void printSpecialDates(PrintContext& print)
{
    int number = 1;
    for (const int row : allDataRows(print)) {
        if (!allFilled(print, row, 1, 5))
            continue;
        const QString year = print.cell(row, 1);
        printLines(print, {QLatin1Char('(') + AlignRight(QString::number(number), 2) + QStringLiteral(") ") + year + QLatin1Char('-') + TwoDigitNumber(print.cell(row, 2)) + QLatin1Char('-') + TwoDigitNumber(print.cell(row, 3)) + QStringLiteral(" ~ ") + year + QLatin1Char('-') + TwoDigitNumber(print.cell(row, 4)) + QLatin1Char('-') + TwoDigitNumber(print.cell(row, 5))});
        ++number;
    }
}

// The port sheets: the station prefix, then "label: value" per shown column, two to a line.
RowLayout portTimers(int labelWidth, int itemWidth)
{
    return {Columns::fromFixedColsToLast(), WidthTest::SkipWidthZero, {labelWidth, kUnpadded, itemWidth}, 2, RowEnd::WhenNotBlank};
}

} // namespace

void PrintDataOfMmc_500(PrintContext& print, int mmc)
{
    print.startLayout();
    switch (mmc) {
    case 500: printItemList(print, 3, {14, kUnpadded, 26}, 3); break;
    case 501: printItemList(print, 3, {29, kUnpadded, 44}, 2); break;
    case 502: PrintRowLayout(print, portTimers(27, 38)); break;
    case 503: PrintRowLayout(print, portTimers(25, 40)); break;
    case 504: printLabelledRows(print, {1, 2}, 23, false); break;
    case 505: printDateTime(print); break;
    case 506: printTones(print); break;
    case 507: printWeekSchedule(print); break;
    case 508: printLabelledRows(print, {1, 2}, 13, false); break;
    case 510: printRingPatterns(print); break;
    case 511: printLabelledRows(print, allDataRows(print), 19, true); break;
    case 512: printHolidays(print); break;
    case 513: printAlarmTimes(print); break;
    case 514: printItemList(print, 3, {14, 11, kUnpadded}, 3); break;
    case 515: printSpecialDates(print); break;
    default: break;   // 509 and 516-599 have no layout
    }
}

} // namespace q40
