// Print layouts of MMC 300 to 399.
#include "core/globals.h"
#include "mmc/300/group_300.h"
#include "print/print_engine.h"

namespace q40 {

using namespace print;

namespace {

// MMC 300: several lines a row, three options a line, each its title (the second heading row)
// and its value.
void printMmc300(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        p.line = p.stationPrefix(row);
        p.itemCounter = 1;
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col) {
            if (!p.columnShown(col))
                continue;
            p.line += PadRight(PadRight(p.secondHeading(col), 17) + QStringLiteral(": ") + p.cell(row, col), 26);
            p.endItem(3, kContinuationIndent);
        }
        p.closeLine();
    }
}

// MMC 301: one line a row; the titles stand as the sheet holds them.
void printMmc301(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        p.line = p.stationPrefix(row);
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col) {
            if (p.columnShown(col))
                p.line += p.rawCell(1, col) + QStringLiteral(": ") + PadRight(p.cell(row, col), 6);
        }
        p.handOver();
    }
    p.line.clear();
}

// MMC 303: one line a group, every row whatever its height, as long as its leader is set.
void printMmc303(PrintContext& p)
{
    const int firstStation = 2;
    for (int row = p.grid().fixedRows(); row < p.grid().rows(); ++row) {
        if (p.cell(row, firstStation).isEmpty())
            continue;
        p.line = p.heading(firstStation) + QStringLiteral(": ") + PadRight(p.cell(row, firstStation), 6);
        for (int col = firstStation + 1; col <= p.lastCol(); ++col) {
            if (p.columnShown(col))
                p.line += p.heading(col) + QStringLiteral(": ") + PadRight(p.cell(row, col), 6);
        }
        p.handOver();
    }
    p.line.clear();
}

// The heading of a selector entry's sheet: "( label: entry )".
void printEntryHeading(PrintContext& p)
{
    p.line = GroupHeading(p.sheet().groupLabel, p.sheet().groupText);
    p.handOver();
    p.line.clear();
}

// MMC 304: two rows a line, each its label and both flags with their titles.
void printMmc304(PrintContext& p)
{
    printEntryHeading(p);
    for (const int row : p.visibleRows()) {
        p.line += QLatin1Char('(') + AlignRight(p.cell(row, 0), 3) + QStringLiteral(") ") + p.heading(1)
                  + QStringLiteral(": ") + PadRight(p.cell(row, 1), 7) + p.heading(2) + QStringLiteral(": ")
                  + PadRight(p.cell(row, 2), 12);
        p.endItem(2, QString());
    }
    p.closeLine();
}

// MMC 306: the secretary and the text as one entry, "2011-AB".
void printMmc306(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        const QString station = p.cell(row, 2), text = p.cell(row, 3);
        const QString entry = !station.isEmpty() && !text.isEmpty() ? station + QLatin1Char('-') + text : station + text;
        p.line += p.stationPrefix(row) + PadRight(entry, 35);
        p.endItem(2, QString());
    }
    p.closeLine();
}

// MMC 312: the two tones of a row, each with its title; four rows a line in country 1, else two.
void printMmc312(PrintContext& p)
{
    const int rowsPerLine = gCountryId == 1 ? 4 : 2;
    for (const int row : p.visibleRows()) {
        p.line += p.stationPrefix(row);
        for (int col = p.fixedCols(); col <= p.lastCol(); ++col) {
            if (p.columnShown(col))
                p.line += LabelItem(p.heading(col), p.cell(row, col), {kUnpadded, kUnpadded, 15});
        }
        p.endItem(rowsPerLine, QString());
    }
    p.closeLine();
}

// MMC 324: a title line per card, then two ports a line, each its value and its mode.
void printMmc324(PrintContext& p)
{
    const GridModel& grid = p.grid();
    const QString indent = Spaces(2);
    for (int col = p.fixedCols(); col <= p.lastCol(); ++col) {
        if (!p.columnShown(col))
            continue;
        p.line = QLatin1Char('(') + p.cell(0, 0) + QStringLiteral(": ") + PadRight(p.cell(0, col), 2) + QLatin1Char(' ')
                 + p.cell(1, 0) + QStringLiteral(": ") + PadRight(p.cell(1, col), 2) + QLatin1Char(')') + Spaces(4)
                 + p.cell(2, 1) + QStringLiteral(": ") + p.cell(2, col);
        p.handOver();
        p.line = indent;
        p.itemCounter = 1;
        for (int row = grid.fixedRows() + 1; row + 1 < grid.rows(); row += 2) {
            if (grid.rowHeight(row) == 0)
                continue;
            p.line += QLatin1Char('(') + AlignRight(p.cell(row, 0), 2) + QStringLiteral(") ") + p.cell(row, 1)
                      + QStringLiteral(": ") + PadRight(p.cell(row, col), 10) + p.cell(row + 1, 1) + QStringLiteral(": ")
                      + PadRight(p.cell(row + 1, col), 14);
            if (p.itemCounter % 2 == 0) {
                p.handOver();
                p.line = indent;
            }
            ++p.itemCounter;
        }
        p.closeLine();
    }
}

// The packed lists: one item a row (the station and one value padded to its width), several
// to a line, the last partial line at the end.
PackedList packed(int width, int perLine)
{
    PackedList list;
    list.valueWidth = width;
    list.itemsPerLine = perLine;
    return list;
}

// MMC 316 and 321: the columns of a row as title and value items.
const RowLayout kLayout316{Columns::fromFixedColsToLast(), WidthTest::SkipWidthZero, {kUnpadded, kUnpadded, 25}, kAllOnOneLine, RowEnd::Always};
const RowLayout kLayout321{Columns::fromFixedColsToLast(), WidthTest::SkipWidthZero, {kUnpadded, kUnpadded, 37}, 2, RowEnd::WhenNotBlank};

} // namespace

void PrintFlagColumn(PrintContext& p)
{
    printEntryHeading(p);
    for (const int row : p.visibleRows()) {
        p.line += QLatin1Char('(') + AlignRight(p.cell(row, 0), 4) + QStringLiteral(") ") + PadRight(p.cell(row, 1), 7);
        p.endItem(6, QString());
    }
    p.closeLine();
}

void PrintDataOfMmc_300(PrintContext& p, int mmc)
{
    p.startLayout();
    switch (mmc) {
    case 300: printMmc300(p); break;
    case 301: printMmc301(p); break;
    case 302: PrintPackedList(p, packed(5, 7)); break;
    case 303: printMmc303(p); break;
    case 304: printMmc304(p); break;
    case 305: PrintPackedList(p, packed(22, 3)); break;
    case 306: printMmc306(p); break;
    case 308:
    case 309:
    case 317: PrintPackedList(p, packed(8, 6)); break;
    case 310:
    case 320: PrintPackedList(p, packed(4, 8)); break;
    case 312: printMmc312(p); break;
    case 314: PrintFlagColumn(p); break;
    case 316: PrintRowLayout(p, kLayout316); break;
    case 318:
    case 319: PrintPackedList(p, packed(15, 4)); break;
    case 321: PrintRowLayout(p, kLayout321); break;
    case 324: printMmc324(p); break;
    case 325: PrintPackedList(p, packed(14, 4)); break;
    case 326: PrintPackedList(p, packed(11, 5)); break;
    default: break;   // 307, 311, 313, 315, 322, 323 print nothing
    }
}

} // namespace q40
