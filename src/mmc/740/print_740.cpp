#include "mmc/740/print_740.h"
#include "platform/grid/grid_model.h"
#include "platform/vb/runtime.h"
#include "print/print_context.h"
#include "print/print_engine.h"

namespace q40 {

using namespace print;

namespace {

// 741 and 748 (six items a line, values in 6) and 749 (five a line, values in 9).
void printPortOptions(PrintContext& print, int valueWidth, int perLine)
{
    PackedList list;
    list.valueCol = 2;
    list.valueWidth = valueWidth;
    list.itemsPerLine = perLine;
    PrintPackedList(print, list);
}

// 743: a line per port: its station, then "title: value" for every column.
void print743(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = print.stationPrefix(row);
        for (int c = print.fixedCols(); c <= print.lastCol(); ++c)
            print.line += print.heading(c) + QStringLiteral(": ") + PadRight(print.cell(row, c), 8);
        print.handOver();
    }
    print.line.clear();
}

// 744: every row, also those the range left out: "Setting 3: ON".
void print744(PrintContext& print)
{
    for (int row = print.grid().fixedRows(); row < print.grid().rows(); ++row) {
        print.line = print.cell(0, 0) + QLatin1Char(' ') + QString::number(row) + QStringLiteral(": ") + print.cell(row, 1);
        print.handOver();
    }
    print.line.clear();
}

// 745 and 747: the one cell under its title, printed even when both are blank.
void printSingleEntry(PrintContext& print)
{
    print.line = print.cell(0, 0) + QStringLiteral(": ") + print.cell(1, 0);
    print.handOver();
    print.line.clear();
}

// 759: a head line with the entry's name, then three "title: value" items a line.
void print759(PrintContext& print)
{
    const QString indent = Spaces(7);
    for (const int row : print.visibleRows()) {
        print.line = QLatin1Char('(') + AlignRight(print.cell(row, 0), 4) + QStringLiteral(") ") + print.heading(1) + QStringLiteral(": ") + PadRight(print.cell(row, 1), 21);
        print.handOver();
        print.line = indent;
        print.itemCounter = 1;
        for (int c = 2; c <= print.lastCol(); ++c) {
            if (!print.columnShown(c))
                continue;
            print.line += PadRight(print.heading(c), 11) + QStringLiteral(": ") + PadRight(print.cell(row, c), 8);
            print.endItem(3, indent);
        }
        print.closeLine();
    }
}

// 760: the entry and its name, then the option block under its title.
void print760(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = QLatin1Char('(') + print.heading(0) + QStringLiteral(": ") + PadRight(print.cell(row, 0), 8) + print.heading(1) + QStringLiteral(": ") + PadRight(print.cell(row, 1), 12) + QLatin1Char(')');
        print.handOver();
        print.line = QLatin1Char(' ') + print.heading(2) + QStringLiteral("  : ");
        for (int c = 2; c <= print.lastCol(); ++c)
            print.line += print.secondHeading(c) + QStringLiteral(": ") + PadRight(print.cell(row, c), 5);
        print.handOver();
    }
    print.line.clear();
}

// 761: a line per entry.
void print761(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = QLatin1Char('(') + print.cell(row, 0) + QStringLiteral(") ");
        for (int c = print.fixedCols(); c <= print.lastCol(); ++c)
            print.line += print.heading(c) + QStringLiteral(": ") + PadRight(print.cell(row, c), 15);
        print.handOver();
    }
    print.line.clear();
}

// 762: "label: value" a line.
void print762(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = print.cell(row, 0) + QStringLiteral(": ") + print.cell(row, 1);
        print.handOver();
    }
    print.line.clear();
}

// 764 (every row) and 765 (the rows with a text): two items a line.
void printTextList(PrintContext& print, bool blankRowsToo, int numberWidth, int textWidth, bool padWhole)
{
    print.line.clear();
    print.itemCounter = 1;
    for (const int row : print.visibleRows()) {
        const QString text = print.cell(row, 1);
        if (!blankRowsToo && text.isEmpty())
            continue;
        const QString number = QLatin1Char('(') + AlignRight(print.cell(row, 0), numberWidth) + QStringLiteral(") ");
        const QString item = padWhole ? PadRight(print.heading(1) + QStringLiteral(": ") + text, textWidth)
                                      : print.heading(1) + QStringLiteral(": ") + PadRight(text, textWidth);
        print.line += number + item;
        print.endItem(2, QString());
    }
    print.closeLine();
}

// 763: the entry's label cut to its number, then two "title: value" items a line.
void print763(PrintContext& print)
{
    const QString indent = Spaces(6);
    for (const int row : print.visibleRows()) {
        print.line = QLatin1Char('(') + AlignRight(print.cell(row, 0).left(3), 3) + QStringLiteral(") ");
        int item = 1;
        for (int c = print.fixedCols(); c <= print.lastCol(); ++c, ++item) {
            print.line += PadRight(print.heading(c), 10) + QStringLiteral(": ") + PadRight(print.cell(row, c), 18);
            if (item % 2 == 0) {
                print.handOver();
                print.line = indent;
            }
        }
        print.closeLine();
    }
}

// 750: two labelled cells on one line, printed even when empty.
void print750(PrintContext& print)
{
    print.line = print.cell(1, 0) + QStringLiteral(": ") + PadRight(print.cell(1, 1), 10) + print.cell(2, 0) + QStringLiteral(": ") + print.cell(2, 1);
    print.handOver();
    print.line.clear();
}

// 755: for each row its code, then the settings under their titles.
void print755(PrintContext& print)
{
    for (const int row : print.visibleRows()) {
        print.line = QStringLiteral("( ") + print.cell(0, 0) + QStringLiteral(": ") + print.cell(row, 0) + QStringLiteral(" )");
        print.handOver();
        print.line = Spaces(2);
        for (int c = print.fixedCols(); c <= print.lastCol(); ++c)
            print.line += print.cell(1, c) + QStringLiteral(": ") + PadRight(print.cell(row, c), 7);
        print.handOver();
    }
    print.line.clear();
}

void print756(PrintContext& print)
{
    print.line = print.cell(0, 0) + QStringLiteral(": ") + print.cell(1, 0);
    print.handOver();
    print.line.clear();
}

// 757: five "label: value" items a line, labels below 10 with a leading 0.
void print757(PrintContext& print)
{
    print.line.clear();
    print.itemCounter = 1;
    for (const int row : print.visibleRows()) {
        const QString label = print.cell(row, 0);
        const QString shown = vb::Val(label) < 10 ? QLatin1Char('0') + label : label;
        print.line += shown + QStringLiteral(": ") + PadRight(print.cell(row, 1), 10);
        print.endItem(5, QString());
    }
    print.closeLine();
}

} // namespace

void PrintDataOfMmc_740(PrintContext& print, int mmc)
{
    print.startLayout();
    switch (mmc) {
    case 741:
    case 748: printPortOptions(print, 6, 6); break;
    case 749: printPortOptions(print, 9, 5); break;
    case 743: print743(print); break;
    case 744: print744(print); break;
    case 745:
    case 747: printSingleEntry(print); break;
    case 750: print750(print); break;
    case 755: print755(print); break;
    case 756: print756(print); break;
    case 757: print757(print); break;
    case 759: print759(print); break;
    case 760: print760(print); break;
    case 761: print761(print); break;
    case 762: print762(print); break;
    case 763: print763(print); break;
    case 764: printTextList(print, true, 4, 21, false); break;
    case 765: printTextList(print, false, 3, 40, true); break;
    default: break;
    }
}

} // namespace q40
