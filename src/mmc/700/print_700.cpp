/*
 * Turns the grid of a sheet into lines of text for printing. PrintDataOfMmc_700 chooses a layout
 * by MMC number, and the layout reads cells and headings through PrintContext, builds its text in
 * print.line and passes it on with handOver, or with endItem and closeLine where several items
 * share a line. print.line and print.itemCounter are shared state. Layouts that break lines within
 * a row set both at the start of that row, while printCollected sets neither and continues from
 * what startLayout or printGroupHeading left.
 */
#include "mmc/700/print_700.h"
#include "platform/grid/grid_model.h"
#include "platform/vb/runtime.h"
#include "print/print_context.h"
#include "print/print_text.h"
#include <functional>

namespace q40 {

using namespace print;

namespace {

// "(" + the number right-aligned in `width` + ") ".
QString numberLabel(const QString& number, int width)
{
    // The number 12 in width 4 gives "(  12) ", seven characters, which is why several layouts
    // indent their further lines by 7.
    return QLatin1Char('(') + AlignRight(number, width) + QStringLiteral(") ");
}

// A piece padded to its width; one that fills or overruns it gets no blank, and the line grows.
QString Field(const QString& text, int width)
{
    return PadRight(text, width);
}

// "heading: value" of a column in a row.
QString headed(const PrintContext& print, int row, int col)
{
    return print.heading(col) + QStringLiteral(": ") + print.cell(row, col);
}

// Takes the rows below the fixed ones straight from the grid without consulting visibleRows(), so
// layouts using it do not follow the row selection of the others.
std::vector<int> allDataRows(const PrintContext& print)
{
    std::vector<int> rows;
    for (int r = print.grid().fixedRows(); r < print.grid().rows(); ++r)
        rows.push_back(r);
    return rows;
}

// The group heading of the sheets of one selector entry (701, 712, 716).
void printGroupHeading(PrintContext& print)
{
    print.line = GroupHeading(print.sheet().groupLabel, print.sheet().groupText);
    print.handOver();
    print.line.clear();
    // The heading has a line of its own, so counting restarts at 1 for the first item below it.
    print.itemCounter = 1;
}

// Collecting layouts: one item per shown row, `perLine` to a line over the whole print.
void printCollected(PrintContext& print, int perLine, const std::function<QString(int row)>& item)
{
    // Neither the line nor the counter is reset between rows, which is what lets items of
    // different rows share a line. closeLine deals with a last line that is only partly filled.
    for (const int row : print.visibleRows()) {
        print.line += item(row);
        print.endItem(perLine, QString());
    }
    print.closeLine();
}

void printLine(PrintContext& print, const QString& text)
{
    print.line = text;
    print.handOver();
    print.line.clear();
}

// ---- row-wise layouts

void printCodeList(PrintContext& print)   // 702, 703
{
    for (const int row : print.visibleRows()) {
        if (print.cell(row, 1).isEmpty())
            continue;
        printLine(print, numberLabel(print.cell(row, 0), 4) + print.heading(1) + QStringLiteral(": ") + Field(print.cell(row, 1), 13));
        // Columns 2 to 7 and 8 to 13 each get a line, headed by the first column of the block. If
        // the last column is 9, the second line holds just columns 8 and 9.
        for (const int first : {2, 8}) {
            QString text = Spaces(2) + print.heading(first) + QStringLiteral(" ==> ");
            for (int col = first; col < first + 6 && col <= print.lastCol(); ++col)
                text += Field(print.secondHeading(col) + QStringLiteral(": ") + print.cell(row, col), 10);
            printLine(print, text);
        }
    }
}

void printDialCodes(PrintContext& print)   // 704
{
    for (const int row : allDataRows(print)) {
        print.line = QLatin1Char('(') + print.cell(row, 0) + QStringLiteral(") ");
        // The row label is already in print.line, so the counter starts again with it. The indent
        // of 4 equals the label's width for a one-character code: bracket, code, bracket, blank.
        print.itemCounter = 1;
        for (int col = print.fixedCols(); col <= print.lastCol(); ++col) {
            print.line += Field(headed(print, row, col), 10);
            print.endItem(6, Spaces(4));
        }
        print.closeLine();
    }
}

void printSpeedDial(PrintContext& print)   // 705
{
    // Columns 2 and 3 are the two ends of one range and print as a single value under the heading
    // of column 3.
    for (const int row : print.visibleRows())
        printLine(print, numberLabel(print.cell(row, 0), 4) + print.heading(1) + QStringLiteral(": ") + Field(print.cell(row, 1), 15) + print.heading(3) + QStringLiteral(": ") + RangeValue(print.cell(row, 2), print.cell(row, 3)));
}

void printEntriesInUse(PrintContext& print, int firstWidth, int otherWidth)   // 707, 710
{
    for (const int row : print.visibleRows()) {
        // An entry with nothing in column 1 is not in use and gets no line.
        if (print.cell(row, 1).isEmpty())
            continue;
        QString text = numberLabel(print.cell(row, 0), 4) + Field(headed(print, row, 1), firstWidth);
        for (int col = 2; col <= print.lastCol(); ++col)
            text += Field(headed(print, row, col), otherWidth);
        printLine(print, text);
    }
}

void printRoutingCodes(PrintContext& print, int mmc)   // 709, 7091, 7092
{
    // For 7092 the grid's last row has a label 16 places wide instead of 4. The test uses the
    // grid's row number, so it still finds that row when others are hidden.
    const int stationRow = print.grid().rows() - 1;
    for (const int row : print.visibleRows()) {
        const int width = mmc == 7092 && row == stationRow ? 16 : 4;
        printLine(print, numberLabel(print.cell(row, 0), width) + Field(headed(print, row, 1), 30));
    }
}

void printWeekTable(PrintContext& print)   // 711
{
    for (const int row : allDataRows(print)) {
        print.line = QLatin1Char('(') + print.cell(row, 0) + QStringLiteral(") ");
        print.itemCounter = 1;
        // Each step covers three columns: two for a time and one for its value. Column 4, for
        // example, reads 4 and 5 as the time and 6 as the value. Two such items go on a line, so
        // the four take two lines.
        for (const int col : {1, 4, 7, 10}) {
            print.line += print.heading(col) + QStringLiteral(": ");
            print.line += Field(TimeOf(print.cell(row, col), print.cell(row, col + 1)), 8);
            print.line += Field(print.secondHeading(col + 2) + QLatin1Char(':') + print.cell(row, col + 2), 15);
            print.endItem(2, Spaces(6));
        }
        print.closeLine();
    }
}

void printRouteTable(PrintContext& print)   // 712
{
    printGroupHeading(print);
    for (const int row : print.visibleRows()) {
        // 12 places plus ": " make 14, the indent given to endItem below, so continued pairs line
        // up under the first.
        print.line = AlignRight(print.cell(0, 0) + QLatin1Char(' ') + print.cell(row, 0), 12) + QStringLiteral(": ");
        print.itemCounter = 1;
        // Columns are taken in pairs from 1 and 2 up to 15 and 16. A pair whose second column lies
        // beyond the last one is left out.
        for (int col = 1; col <= 15 && col + 1 <= print.lastCol(); col += 2) {
            // Only the first column of a pair is asked, and it decides for both.
            if (!print.columnShown(col))
                continue;
            // The bracketed number is the item counter, not the column's position: if the first
            // pair is hidden, columns 3 and 4 are labelled [1].
            print.line += QLatin1Char('[') + QString::number(print.itemCounter) + QStringLiteral("] ");
            // These headings come from row 2 of the grid, not from heading().
            print.line += print.cell(2, col) + QStringLiteral(": ") + Field(print.cell(row, col), 6);
            print.line += print.cell(2, col + 1) + QStringLiteral(": ") + Field(print.cell(row, col + 1), 3);
            print.line += Spaces(3);
            print.endItem(2, Spaces(14));
        }
        print.closeLine();
    }
}

void printEntryTable(PrintContext& print)   // 713
{
    for (const int row : print.visibleRows()) {
        printLine(print, numberLabel(print.cell(row, 0), 4) + headed(print, row, 1));
        // Further columns get a line each, indented by 7 to match the label of width 4.
        for (int col = 2; col <= print.lastCol(); ++col)
            printLine(print, Spaces(7) + headed(print, row, col));
    }
}

void printIncomingCodes(PrintContext& print)   // 714
{
    // The name column is printed on the first line of an entry, so the loop below must skip it or
    // it would appear twice.
    constexpr int kNameCol = 14;
    for (const int row : print.visibleRows()) {
        if (print.cell(row, 1).isEmpty())
            continue;
        printLine(print, numberLabel(print.cell(row, 0), 4) + print.heading(1) + QStringLiteral(": ") + Field(print.cell(row, 1), 21) + headed(print, row, kNameCol));
        print.line = Spaces(7);
        print.itemCounter = 1;
        for (int col = 2; col <= print.lastCol(); ++col) {
            if (col == kNameCol || !print.columnShown(col))
                continue;
            // An item takes 11 + 2 + 8 = 21 places, so four of them after the indent of 7 fill 91,
            // unless a text overruns its width.
            print.line += PadRight(print.heading(col), 11) + QStringLiteral(": ") + Field(print.cell(row, col), 8);
            print.endItem(4, Spaces(7));
        }
        print.closeLine();
    }
}

void printSettingsPage(PrintContext& print)   // 716
{
    printGroupHeading(print);
    // The page number arrives as text. Val gives 0 for text that does not start with a number, so
    // that case ends in the default branch along with page 0.
    switch (int(vb::Val(print.sheet().groupIndexCaption))) {
    case 1:
        printCollected(print, 2, [&](int row) {
            QString item = numberLabel(print.cell(row, 0), 2);
            for (int col = print.fixedCols(); col <= print.lastCol(); ++col)
                if (print.columnShown(col))
                    item += print.heading(col) + QStringLiteral(": ") + Field(print.cell(row, col), 12);
            return item;
        });
        break;
    case 2:
        printCollected(print, 4, [&](int row) { return numberLabel(print.cell(row, 0), 2) + Field(print.cell(row, 1), 16); });
        break;
    case 3:
        // Page 3 is labelled from column 1 because its column 0 has width 0 and holds the port
        // used as the record key.
        printCollected(print, 7, [&](int row) { return numberLabel(print.cell(row, 1), 4) + Field(print.cell(row, 2), 6); });
        break;
    default:
        printLine(print, print.cell(1, 0) + QStringLiteral(": ") + print.cell(1, 1));
        break;
    }
}

void printSystemTexts(PrintContext& print)   // 717
{
    // There is no endItem here: the rows are joined into one string and handed over once.
    for (const int row : allDataRows(print))
        print.line += print.cell(row, 0) + QStringLiteral(": ") + print.cell(row, 1) + Spaces(7);
    print.handOver();
}

} // namespace

void PrintDataOfMmc_700(PrintContext& print, int mmc)
{
    // Must come before the switch, since 708, 715, 718 and 719 append to print.line through
    // printCollected without clearing it first.
    print.startLayout();
    switch (mmc) {
    case 701:
        printGroupHeading(print);
        // 11 places for the name and 2 for ": " leave 10 of the 23 for the value.
        printCollected(print, 4, [&](int row) {
            return Field(PadRight(print.cell(row, 1), 11) + QStringLiteral(": ") + print.cell(row, 2), 23);
        });
        break;
    case 702:
    case 703: printCodeList(print); break;
    case 704: printDialCodes(print); break;
    case 705: printSpeedDial(print); break;
    case 707: printEntriesInUse(print, 30, 30); break;
    case 708:
        printCollected(print, 4, [&](int row) { return numberLabel(print.cell(row, 0), 4) + Field(print.cell(row, 1), 15); });
        break;
    case 709:
    case 7091:
    case 7092: printRoutingCodes(print, mmc); break;
    case 710: printEntriesInUse(print, 30, 18); break;
    case 711: printWeekTable(print); break;
    case 712: printRouteTable(print); break;
    case 713: printEntryTable(print); break;
    case 714: printIncomingCodes(print); break;
    case 715:
    case 719:
        printCollected(print, 3, [&](int row) { return numberLabel(print.cell(row, 0), 2) + Field(print.cell(row, 1), 24); });
        break;
    case 716: printSettingsPage(print); break;
    case 717: printSystemTexts(print); break;
    case 718:
        printCollected(print, 2, [&](int row) {
            return numberLabel(print.cell(row, 0), 4) + print.heading(1) + QStringLiteral(": ") + Field(print.cell(row, 1), 9) + print.heading(2) + QStringLiteral(": ") + Field(print.cell(row, 2), 12);
        });
        break;
    default: break;   // 700, 706: no layout
    }
}

} // namespace q40
