// Print layouts of MMC 100 to 109.
#include "mmc/100/print_100.h"
#include "platform/vb/runtime.h"
#include "print/print_engine.h"

namespace q40 {

using namespace print;

namespace {

// MMC 102: the first setting on a line of its own, then the time ranges two to a line.
void printMmc102(PrintContext& p)
{
    const PairItems ranges{{{3, 4}, {5, 6}, {7, 8}, {9, 10}}, 17, 12, 25, kContinuationIndent};
    for (const int row : p.visibleRows()) {
        p.line = p.stationPrefix(row) + p.heading(2) + QStringLiteral(": ") + p.cell(row, 2);
        p.handOver();
        p.line = kContinuationIndent;
        p.itemCounter = 1;
        AppendPairItems(p, row, ranges);
        p.closeLine();
    }
}

// MMC 105: the entries of the station chosen in the group selector; only the first line
// carries the station.
void printMmc105(PrintContext& p)
{
    p.line = p.groupPrefix();
    for (const int row : p.visibleRows()) {
        p.line += EntryInBrackets(p.cell(row, 0)) + p.heading(1) + QStringLiteral(": ") + PadRight(p.cell(row, 1), 18)
                  + p.heading(3) + QStringLiteral(": ") + RangeValue(p.cell(row, 2), p.cell(row, 3));
        p.handOver();
        p.line = kContinuationIndent;
    }
}

// MMC 108 shows its columns in pages chosen by the group selector; the page decides which
// columns print and how.
struct Mmc108Page {
    int first;          // Columns::kFixedCols allowed
    int last;           // Columns::kLastCol allowed
    int itemWidth;
    int itemsPerLine;   // kAllOnOneLine: one line
    bool twoDigitLabels;
};

void printMmc108Row(PrintContext& p, int row, const Mmc108Page& page)
{
    p.line = p.stationPrefix(row);
    p.itemCounter = 1;
    for (const int c : Columns::span(page.first, page.last).resolve(p)) {
        const QString label = page.twoDigitLabels ? TwoDigit(p.heading(c)) : p.heading(c);
        p.line += LabelItem(label, p.cell(row, c), {kUnpadded, kUnpadded, page.itemWidth});
        p.endItem(page.itemsPerLine, kContinuationIndent);
    }
    if (page.itemsPerLine == kAllOnOneLine)
        p.handOver();
    else
        p.closeLine();
}

// Page 0 prints on two lines of their own widths.
void printMmc108FirstPage(PrintContext& p, int row)
{
    const auto item = [&p, row](int c, int width) {
        return LabelItem(p.heading(c), p.cell(row, c), {kUnpadded, kUnpadded, width});
    };
    p.line = p.stationPrefix(row);
    for (int c = p.fixedCols(); c <= 4; ++c)
        p.line += item(c, 16);
    p.line += item(5, 28);
    p.handOver();
    p.line = kContinuationIndent + item(6, 16) + item(7, 32) + item(8, kUnpadded);
    p.handOver();
}

void printMmc108(PrintContext& p)
{
    const PrintSheet& sheet = p.sheet();
    p.line = QStringLiteral("( ") + sheet.groupLabel + QStringLiteral(": ") + sheet.groupText + QStringLiteral(" )");
    p.handOver();
    p.line.clear();
    static const Mmc108Page pages[] = {
        {9, 15, 10, kAllOnOneLine, false},
        {16, 22, 20, 4, false},
        {23, 27, 12, kAllOnOneLine, false},
        {28, Columns::kLastCol, 12, 7, true},
    };
    for (const int row : p.visibleRows()) {
        // Read as the sheet wrote it; "1.5" or "x" name no page.
        const double page = vb::Val(sheet.groupIndexCaption);
        if (page == 0)
            printMmc108FirstPage(p, row);
        else if (page == 1 || page == 2 || page == 3 || page == 4)
            printMmc108Row(p, row, pages[int(page) - 1]);
    }
}

} // namespace

void PrintDataOfMmc_100(PrintContext& p, int mmc)
{
    p.startLayout();
    switch (mmc) {
    case 100:
        return PrintRowLayout(p, {Columns::list({2, 3}), WidthTest::NotTested, {kUnpadded, 14}, kAllOnOneLine, RowEnd::Always});
    case 102:
        return printMmc102(p);
    case 103:
    case 104:
        return PrintPackedList(p, {LineStart::Empty, ItemPrefix::Station, 2, 16, kUnpadded, 4, QString()});
    case 105:
        return printMmc105(p);
    case 108:
        return printMmc108(p);
    case 109:
        return PrintRowLayout(p, {Columns::fromFixedColsToLast(), WidthTest::NotTested, {kUnpadded, kUnpadded, 25}, kAllOnOneLine, RowEnd::Always});
    default:
        // 101 (its cells show only "****"), 106 and 107 have no layout.
        return;
    }
}

} // namespace q40
