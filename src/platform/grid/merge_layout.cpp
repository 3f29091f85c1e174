/*
 * Works out merged blocks on demand from cell texts and merge settings. A block is built in two
 * stages: runAt joins neighbours across one row, then joinsDown decides whether that run continues
 * in the next row, and rangeAt extends it up and down. Both join tests store their answers in
 * caches that refresh empties when the grid's revision differs, so any change that affects merging
 * must also change the revision.
 */
#include "platform/grid/merge_layout.h"
#include "platform/grid/grid_model.h"

namespace q40 {

namespace {
// Packs the cell into one number, with the column in the low 20 bits: row 2, column 3 gives 2 *
// 1048576 + 3 = 2097155. Keys stay distinct while columns are below 1048576.
qint64 key(int row, int col) { return (qint64(row) << 20) | qint64(col); }
} // namespace

void MergeLayout::refresh() const
{
    if (revision_ == grid_.revision())
        return;
    revision_ = grid_.revision();
    rightCache_.clear();
    downCache_.clear();
}

bool MergeLayout::basicJoinsRight(int row, int col) const
{
    const MergeMode mode = grid_.mergeMode();
    if (mode == MergeMode::Never || mode == MergeMode::Spill || col + 1 >= grid_.cols())
        return false;
    if (!grid_.mergeRow(row))
        return false;
    const int fixedCols = grid_.fixedCols();
    // With two fixed columns, columns 1 and 2 lie on different sides of the border and stay apart
    // even with equal texts.
    if ((col < fixedCols) != (col + 1 < fixedCols))
        return false;
    if (mode == MergeMode::FixedOnly && !grid_.isFixedCell(row, col + 1))
        return false;
    const QString text = grid_.textMatrix(row, col);
    return !text.isEmpty() && text == grid_.textMatrix(row, col + 1);
}

bool MergeLayout::joinsRight(int row, int col) const
{
    refresh();
    const qint64 k = key(row, col);
    if (auto it = rightCache_.constFind(k); it != rightCache_.constEnd())
        return *it;
    bool joins = basicJoinsRight(row, col);
    const MergeMode mode = grid_.mergeMode();
    if (joins && (mode == MergeMode::RestrictRows || mode == MergeMode::RestrictAll)) {
        // Walk up to the first row of this row's band, so the rule holds without deep recursion.
        const int bandTop = row < grid_.fixedRows() ? 0 : grid_.fixedRows();
        // One row that does not join breaks the chain for all rows below it in the band. With one
        // fixed row, row 4 needs rows 3, 2 and 1 to join here too.
        for (int r = row - 1; joins && r >= bandTop; --r)
            joins = basicJoinsRight(r, col);
    }
    rightCache_.insert(k, joins);
    return joins;
}

CellRange MergeLayout::runAt(int row, int col) const
{
    int left = col;
    while (left > 0 && joinsRight(row, left - 1))
        --left;
    int right = col;
    // Needs no bounds test of its own, since the last column never joins to the right.
    while (joinsRight(row, right))
        ++right;
    return CellRange{row, left, row, right};
}

bool MergeLayout::joinsDown(int row, const CellRange& run) const
{
    refresh();
    // The left column is enough as a key, because within one revision a row has just one run
    // starting there.
    const qint64 k = key(row, run.left);
    if (auto it = downCache_.constFind(k); it != downCache_.constEnd())
        return *it;
    bool joins = false;
    const MergeMode mode = grid_.mergeMode();
    const int below = row + 1;
    const int fixedRows = grid_.fixedRows();
    if (mode != MergeMode::Never && mode != MergeMode::Spill && below < grid_.rows()
        && (row < fixedRows) == (below < fixedRows)
        && !(mode == MergeMode::FixedOnly && !grid_.isFixedCell(below, run.left))) {
        // Comparing the leftmost cells covers the whole run: cells of a run share one text, and
        // the run below must span the same columns.
        const QString text = grid_.textMatrix(row, run.left);
        joins = !text.isEmpty() && text == grid_.textMatrix(below, run.left);
        // A run of several columns continues down only if each of its columns has MergeCol set.
        for (int c = run.left; joins && c <= run.right; ++c)
            joins = grid_.mergeCol(c);
        if (joins) {
            const CellRange next = runAt(below, run.left);
            joins = next.left == run.left && next.right == run.right;
        }
        if (joins && (mode == MergeMode::RestrictColumns || mode == MergeMode::RestrictAll)) {
            const int bandLeft = run.left < grid_.fixedCols() ? 0 : grid_.fixedCols();
            // The first column of a band has no left neighbour to obey, which also ends the
            // recursion below.
            if (run.left > bandLeft) {
                const CellRange leftRun = runAt(row, run.left - 1);
                const CellRange leftBelow = runAt(below, run.left - 1);
                // The run to the left must span the same columns in both rows and join down
                // itself. Each recursive call moves one run further left, and its result is cached
                // too.
                joins = leftRun.left == leftBelow.left && leftRun.right == leftBelow.right
                        && joinsDown(row, leftRun);
            }
        }
    }
    downCache_.insert(k, joins);
    return joins;
}

CellRange MergeLayout::rangeAt(int row, int col) const
{
    // Touching the cell checks its bounds.
    (void)grid_.textMatrix(row, col);
    const CellRange run = runAt(row, col);
    int top = row;
    while (top > 0) {
        // The run above must match exactly; a wider or narrower one would make the block something
        // other than a rectangle.
        const CellRange above = runAt(top - 1, col);
        if (above.left != run.left || above.right != run.right || !joinsDown(top - 1, above))
            break;
        --top;
    }
    int bottom = row;
    // The run of the starting row can stand in for each lower row, since joinsDown succeeds only
    // when the next row's run has the same columns. It fails at the last row, which ends the loop.
    while (joinsDown(bottom, run))
        ++bottom;
    return CellRange{top, run.left, bottom, run.right};
}

int MergeLayout::spillEnd(int row, int col) const
{
    if (grid_.mergeMode() != MergeMode::Spill || grid_.textMatrix(row, col).isEmpty())
        return col;
    const bool fixed = col < grid_.fixedCols();
    int end = col;
    // Text in column 2 with columns 3 and 4 empty and 5 filled ends at 4. The run also stops at
    // the border between fixed and scrollable columns.
    while (end + 1 < grid_.cols() && (end + 1 < grid_.fixedCols()) == fixed
           && grid_.textMatrix(row, end + 1).isEmpty())
        ++end;
    return end;
}

} // namespace q40
