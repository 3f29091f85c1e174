#pragma once
#include "print/print_context.h"
#include <initializer_list>
#include <utility>
#include <vector>

// The line-building engines that most print layouts are declarations for. A layout that
// truly differs is written as code over PrintContext and the helpers of print_text.h.
namespace q40::print {

// The columns a layout walks, in ascending order: a fixed list, or a span whose ends may be
// the first scrollable column (FixedCols) and the last column (Cols - 1).
class Columns {
public:
    static constexpr int kFixedCols = -1;
    static constexpr int kLastCol = -2;

    static Columns list(std::initializer_list<int> cols);
    static Columns span(int first, int last);
    static Columns fromFixedColsToLast() { return span(kFixedCols, kLastCol); }

    std::vector<int> resolve(const PrintContext& print) const;

private:
    std::vector<int> list_;
    int first_ = 0;
    int last_ = -3;
    bool isSpan_ = false;
};

// Whether a column of width 0 (left out by the range selection) is skipped.
enum class WidthTest { NotTested,
                       SkipWidthZero };
// How the lines of a row end: always handed over, or only when they hold more than spaces.
enum class RowEnd { Always,
                    WhenNotBlank };

inline constexpr int kAllOnOneLine = 0;

// One or more lines for each visible row: the station prefix, then one label item (heading,
// ": ", value) for each column taken, `itemsPerLine` to a line with the later lines of the
// row indented; the item counter starts at 1 for each row.
struct RowLayout {
    Columns columns;
    WidthTest widths = WidthTest::NotTested;
    ItemWidths item;
    int itemsPerLine = kAllOnOneLine;
    RowEnd end = RowEnd::Always;
};
void PrintRowLayout(PrintContext& print, const RowLayout& layout);

// Label items of one row for the given columns, appended to the line under the item counter
// (the engine of RowLayout; also used by layouts that choose their columns by page).
void AppendLabelItems(PrintContext& print, int row, const std::vector<int>& columns, WidthTest widths,
                      const ItemWidths& item, int itemsPerLine, const QString& restart);

// A packed list: one item for each visible row, several rows to a line; the item counter
// runs over the whole sheet.
enum class ItemPrefix {
    Station,            // "(  21) " from column 1
    EntryInParentheses  // "( 1) " from column 0
};
enum class LineStart { Empty,
                       GroupPrefix };
struct PackedList {
    LineStart start = LineStart::Empty;
    ItemPrefix prefix = ItemPrefix::Station;
    int valueCol = 2;
    int valueWidth = kUnpadded;   // the value after the prefix
    int itemWidth = kUnpadded;    // the whole item
    int itemsPerLine = 1;
    QString restart;              // the line after a full one
};
void PrintPackedList(PrintContext& print, const PackedList& list);

// Pairs of adjacent columns printed as one range value under the first one's heading, each
// pair only when its first column's width is not 0; two items a line.
struct PairItems {
    std::vector<std::pair<int, int>> pairs;
    int labelWidthFirst = kUnpadded;    // the first item of a line
    int labelWidthSecond = kUnpadded;   // the second
    int valueWidth = kUnpadded;
    QString restart;                    // the line after a full one
};
// Appends the pair items of one row; the caller has set the line and the item counter.
void AppendPairItems(PrintContext& print, int row, const PairItems& pairs);

} // namespace q40::print
