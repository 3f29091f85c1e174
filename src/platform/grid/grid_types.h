#pragma once
#include "platform/vb/color.h"

namespace q40 {

// Cell alignment numbers as the sheet code sets them (ColAlignment, CellAlignment):
// horizontal part left/centre/right, vertical part top/centre/bottom; General puts
// numbers right and text left, vertically centred.
enum class Alignment {
    LeftTop = 0,
    LeftCenter = 1,
    LeftBottom = 2,
    CenterTop = 3,
    CenterCenter = 4,
    CenterBottom = 5,
    RightTop = 6,
    RightCenter = 7,
    RightBottom = 8,
    General = 9,
};

// FillStyle: whether a cell setting (CellAlignment, CellBackColor, CellFontName, Text)
// applies to the current cell only or to every cell of the selection.
enum class FillStyle { Single = 0,
                       Repeat = 1 };

// Clear(where, what).
enum class ClearWhere { Everything = 0,
                        Scrollable = 1,
                        Selection = 2 };
enum class ClearWhat { Everything = 0,
                       Formatting = 1,
                       Data = 2 };

// Sort orders of ColSort and Sort. UseColSort (10) sorts the selected rows by the selected
// columns, left to right, each with its own ColSort.
enum class SortOrder {
    None = 0,
    GenericAscending = 1,
    GenericDescending = 2,   // numbers as numbers, other text as text
    NumericAscending = 3,
    NumericDescending = 4,   // leading number of the text (0 when none)
    TextNoCaseAscending = 5,
    TextNoCaseDescending = 6,
    TextAscending = 7,
    TextDescending = 8,         // case-sensitive
    UseColSort = 10,
};

// MergeCells modes. Cells merge by content: neighbours with equal, non-empty text join,
// across a row when MergeRow(row) is set and down a column when MergeCol(col) is set.
// Fixed and scrollable cells never join each other.
enum class MergeMode {
    Never = 0,
    Free = 1,
    RestrictRows = 2,     // a row's cells join only where the row above joins them too
    RestrictColumns = 3,  // a column's cells join only where the column to the left joins them too
    RestrictAll = 4,
    FixedOnly = 5,        // only cells of fixed rows and columns join
    Spill = 6,            // no joins; long text runs on into empty cells to its right
};

// Editable: 0 not editable, 1 by keyboard, 2 by keyboard and mouse.
enum class EditMode { None = 0,
                      Keyboard = 1,
                      KeyboardMouse = 2 };

// The check box of a cell (CellChecked). Grey is set by code only and means "undecided": a
// list that reads its boxes back leaves an entry with a grey box as it was.
enum class CheckState { None = 0,
                        Unchecked = 1,
                        Checked = 2,
                        Grayed = 3 };

// A block of cells, corners included.
struct CellRange {
    int top = -1;
    int left = -1;
    int bottom = -1;
    int right = -1;
    bool contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    bool isSingleCell() const { return top == bottom && left == right; }
    bool operator==(const CellRange&) const = default;
};

// Screen size of a twip: the program lays out sheets in twips at 96 dots per inch.
constexpr int kTwipsPerPixel = 15;
// Pixels of a size in twips; any size above 0 keeps at least one pixel.
constexpr int twipsToPixels(int twips)
{
    if (twips <= 0)
        return 0;
    const int px = (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
    return px > 0 ? px : 1;
}
constexpr int pixelsToTwips(int pixels) { return pixels * kTwipsPerPixel; }

} // namespace q40
