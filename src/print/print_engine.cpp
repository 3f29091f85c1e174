/*
 * Builds print lines from declarations of columns, widths and items per line. PrintRowLayout
 * starts afresh for each visible row, while PrintPackedList lets one line and one counter run
 * across the rows. Both add items to the context's line and leave the line breaks to endItem, so
 * the counter must be right before the first item.
 */
#include "print/print_engine.h"

namespace q40::print {

Columns Columns::list(std::initializer_list<int> cols)
{
    Columns c;
    c.list_ = cols;
    return c;
}

Columns Columns::span(int first, int last)
{
    Columns c;
    c.first_ = first;
    c.last_ = last;
    c.isSpan_ = true;
    return c;
}

std::vector<int> Columns::resolve(const PrintContext& print) const
{
    if (!isSpan_)
        return list_;
    const auto end = [&print](int col) {
        if (col == kFixedCols)
            return print.fixedCols();
        if (col == kLastCol)
            return print.lastCol();
        return col;
    };
    std::vector<int> cols;
    // With 2 fixed columns out of 6, the span from kFixedCols to kLastCol gives 2, 3, 4 and 5. A
    // first end beyond the last gives no columns.
    for (int c = end(first_), last = end(last_); c <= last; ++c)
        cols.push_back(c);
    return cols;
}

void AppendLabelItems(PrintContext& print, int row, const std::vector<int>& columns, WidthTest widths,
                      const ItemWidths& item, int itemsPerLine, const QString& restart)
{
    for (const int c : columns) {
        // A skipped column does not advance the counter, so the columns after it close up.
        if (widths == WidthTest::SkipWidthZero && !print.columnShown(c))
            continue;
        print.line += LabelItem(print.heading(c), print.cell(row, c), item);
        print.endItem(itemsPerLine, restart);
    }
}

void PrintRowLayout(PrintContext& print, const RowLayout& layout)
{
    const std::vector<int> columns = layout.columns.resolve(print);
    for (const int row : print.visibleRows()) {
        print.line = print.stationPrefix(row);
        print.itemCounter = 1;
        AppendLabelItems(print, row, columns, layout.widths, layout.item, layout.itemsPerLine,
                         kContinuationIndent);
        // When the items fill the last line exactly, endItem has already passed it on and only the
        // continuation indent is left. Always hands that over too; closeLine first checks for more
        // than spaces.
        if (layout.end == RowEnd::Always) {
            print.handOver();
            print.line.clear();
        } else {
            print.closeLine();
        }
    }
}

void PrintPackedList(PrintContext& print, const PackedList& list)
{
    print.line = list.start == LineStart::GroupPrefix ? print.groupPrefix() : QString();
    print.itemCounter = 1;
    for (const int row : print.visibleRows()) {
        const QString prefix = list.prefix == ItemPrefix::Station ? print.stationPrefix(row)
                                                                  : EntryInParentheses(print.cell(row, 0));
        print.line += PadRight(prefix + PadRight(print.cell(row, list.valueCol), list.valueWidth), list.itemWidth);
        print.endItem(list.itemsPerLine, list.restart);
    }
    print.closeLine();
}

void AppendPairItems(PrintContext& print, int row, const PairItems& pairs)
{
    for (const auto& [first, second] : pairs.pairs) {
        if (!print.columnShown(first))
            continue;
        // An odd counter means the first item of a line, which holds only if the caller starts at
        // 1. Hidden pairs are not counted: with the second of three hidden, the third gets
        // labelWidthSecond.
        const int labelWidth = print.itemCounter % 2 == 1 ? pairs.labelWidthFirst : pairs.labelWidthSecond;
        print.line += LabelItem(print.heading(first), RangeValue(print.cell(row, first), print.cell(row, second)),
                                {labelWidth, pairs.valueWidth, kUnpadded});
        print.endItem(2, pairs.restart);
    }
}

} // namespace q40::print
