#pragma once
#include "platform/grid/grid_types.h"
#include <QHash>

namespace q40 {

class GridModel;

// The merged blocks of a grid, computed from its texts and merge settings (MergeCells,
// MergeRow, MergeCol). Cells join when their texts are equal and not empty:
//   - across row r (between columns c and c+1) when MergeRow(r) is set;
//   - down column c when MergeCol(c) is set and both rows join across the same columns,
//     so every block is a rectangle;
//   - never between a fixed and a scrollable cell; under FixedOnly only fixed cells join;
//   - RestrictRows: row r joins columns c and c+1 only where the row above (within the
//     fixed or the scrollable rows) joins them too; RestrictColumns: rows r and r+1 join
//     only where the column to the left joins them too; RestrictAll both.
// Results are cached until the grid's revision changes.
class MergeLayout {
public:
    explicit MergeLayout(const GridModel& grid) : grid_(grid) {}

    // The block that holds the cell; the cell alone when it joins nothing.
    CellRange rangeAt(int row, int col) const;
    // Spill mode: the last column that the cell's text may run on to (empty cells to its right).
    int spillEnd(int row, int col) const;

private:
    bool joinsRight(int row, int col) const;       // (row, col) with (row, col + 1)
    bool basicJoinsRight(int row, int col) const;
    CellRange runAt(int row, int col) const;        // the join across the row
    bool joinsDown(int row, const CellRange& run) const;  // run of row with the same run of row + 1
    void refresh() const;

    const GridModel& grid_;
    mutable quint64 revision_ = ~quint64(0);
    mutable QHash<qint64, bool> rightCache_;
    mutable QHash<qint64, bool> downCache_;
};

} // namespace q40
