// Print layouts of MMC 110 to 199.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "mmc/100/print_100.h"
#include "platform/db/db_error.h"
#include "print/print_engine.h"

namespace q40 {

using namespace print;

namespace {

constexpr int kTimeLabelText = 8490;

// Twelve spaces: the later lines of an MMC 118 entry start under the heading after the
// entry number.
const QString kEntryIndent = Spaces(12);

// The text of value-list entry 2 of an MMC, in the current language; empty when the list
// has no applicable entry 2 or cannot be read.
QString valueListEntry2(int mmc)
{
    if (!gDbSheetInfo)
        return {};
    try {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = ?"), {mmc});
        return GetItemText(*rs, 2);
    } catch (const db::DbError&) {
        return {};
    }
}

// MMC 112: three lines a row, one for each group of four columns (a setting, an hour and a
// minute, a destination); the labels come from the first group.
void printMmc112(PrintContext& p)
{
    const QString timeLabel = LoadTitleString(kTimeLabelText);
    for (const int row : p.visibleRows()) {
        for (const int g : {2, 6, 10}) {
            p.line = g == 2 ? p.stationPrefix(row) : kContinuationIndent;
            p.line += QLatin1Char('[') + p.heading(g) + QStringLiteral("] ");
            p.line += p.secondHeading(2) + QStringLiteral(": ") + PadRight(p.cell(row, g), 5) + Spaces(5);
            p.line += timeLabel + QStringLiteral(": ") + PadRight(TimeOf(p.cell(row, g + 1), p.cell(row, g + 2)), 7)
                      + Spaces(5);
            p.line += p.secondHeading(5) + QStringLiteral(": ") + PadRight(p.cell(row, g + 3), 16);
            p.handOver();
            p.line = kContinuationIndent;
        }
    }
}

// MMC 115: a first line of two settings, then five groups of three columns, three a line. A
// group's first cell chooses how its other two print: as "a/b" when it reads as value-list
// entry 2, as a time "hh:mm" otherwise.
void printMmc115(PrintContext& p)
{
    const QString slashEntry = valueListEntry2(115);
    for (const int row : p.visibleRows()) {
        p.line = p.stationPrefix(row) + p.secondHeading(2) + QStringLiteral(": ") + PadRight(p.cell(row, 2), 7)
                 + p.secondHeading(3) + QStringLiteral(": ") + p.cell(row, 3);
        p.handOver();
        p.line = kContinuationIndent;
        p.itemCounter = 1;
        for (const int g : {4, 7, 10, 13, 16}) {
            if (!p.columnShown(g))
                continue;
            const QString kind = p.cell(row, g), a = p.cell(row, g + 1), b = p.cell(row, g + 2);
            QString value;
            if (!kind.isEmpty() && !a.isEmpty() && !b.isEmpty())
                value = kind == slashEntry ? a + QLatin1Char('/') + b : TwoDigit(a) + QLatin1Char(':') + TwoDigit(b);
            p.line += LabelItem(p.heading(g), value, {kUnpadded, 12});
            p.endItem(3, kContinuationIndent);
        }
        p.closeLine();
    }
}

// MMC 118: the entries of the station chosen in the group selector, each with its number and
// name on one line and its four ranges two to a line below.
void printMmc118(PrintContext& p)
{
    const PairItems ranges{{{2, 3}, {4, 5}, {6, 7}, {8, 9}}, kUnpadded, kUnpadded, 30, kEntryIndent};
    p.line = p.groupPrefix();
    for (const int row : p.visibleRows()) {
        p.line += EntryInBrackets(p.cell(row, 0)) + p.heading(1) + QStringLiteral(": ") + p.cell(row, 1);
        p.handOver();
        p.line = kEntryIndent;
        p.itemCounter = 1;
        AppendPairItems(p, row, ranges);
        p.closeLine(kContinuationIndent);
    }
}

// MMC 120 pads each label on the heading cell as the sheet holds it, blanks included.
QString mmc120Label(const PrintContext& p, int col)
{
    return p.heading(col) + Spaces(12 - int(p.rawCell(0, col).size())) + QStringLiteral(": ");
}

void printMmc120(PrintContext& p)
{
    const auto item = [&p](int row, int col, int width) {
        return p.columnShown(col) ? mmc120Label(p, col) + PadRight(p.cell(row, col), width) : QString();
    };
    for (const int row : p.visibleRows()) {
        p.line = p.stationPrefix(row) + item(row, p.fixedCols(), 18) + item(row, 3, 12) + item(row, 4, 12);
        p.handOver();
        p.line = kContinuationIndent + item(row, 5, 18);
        for (int c = 6; c <= p.lastCol(); ++c)
            p.line += item(row, c, 12);
        p.handOver();
    }
}

// MMC 199: one line a row, its label made of the first two columns.
void printMmc199(PrintContext& p)
{
    for (const int row : p.visibleRows()) {
        p.line = PadRight(p.cell(row, 0) + QLatin1Char('_') + p.cell(row, 1), 32) + QStringLiteral(": ")
                 + p.cell(row, 2);
        p.handOver();
    }
}

} // namespace

void PrintDataOfMmc_110(PrintContext& p, int mmc)
{
    p.startLayout();
    switch (mmc) {
    case 110:
        return PrintRowLayout(p, {Columns::fromFixedColsToLast(), WidthTest::SkipWidthZero, {16, kUnpadded, 25}, 3, RowEnd::WhenNotBlank});
    case 111:
        return PrintPackedList(p, {LineStart::Empty, ItemPrefix::Station, 2, kUnpadded, 10, 9, QString()});
    case 112:
        return printMmc112(p);
    case 114:
        return PrintRowLayout(p, {Columns::fromFixedColsToLast(), WidthTest::SkipWidthZero, {kUnpadded, 5}, kAllOnOneLine, RowEnd::Always});
    case 115:
        return printMmc115(p);
    case 117:
        return PrintPackedList(p, {LineStart::GroupPrefix, ItemPrefix::EntryInParentheses, 1, 20, kUnpadded, 3,
                                   kContinuationIndent});
    case 118:
        return printMmc118(p);
    case 119:
        return PrintRowLayout(p, {Columns::fromFixedColsToLast(), WidthTest::SkipWidthZero, {kUnpadded, 15}, kAllOnOneLine, RowEnd::Always});
    case 120:
        return printMmc120(p);
    case 121:
        return PrintPackedList(p, {LineStart::Empty, ItemPrefix::Station, 2, 15, kUnpadded, 4, QString()});
    case 122:
        return PrintPackedList(p, {LineStart::Empty, ItemPrefix::Station, 2, 4, kUnpadded, 8, QString()});
    case 125:
        return PrintRowLayout(p, {Columns::fromFixedColsToLast(), WidthTest::NotTested, {14, 24}, 2, RowEnd::WhenNotBlank});
    case 199:
        return printMmc199(p);
    default:
        return;
    }
}

} // namespace q40
