/*
 * Checks which neighbouring cells with equal text are joined into one rectangle under the
 * different merge modes. Small grids are built from strings, flagged for merging, and then queried
 * through a layout object that refers to the grid. Asking for any cell of a joined block gives the
 * block's full range, so some tests query a cell that is not its top left corner.
 */
#include "platform/grid/grid_model.h"
#include "platform/grid/merge_layout.h"
#include <gtest/gtest.h>

using namespace q40;

namespace q40 {
// googletest finds this through the argument's namespace, so it has to stay in q40 for failed
// comparisons to print readable ranges.
void PrintTo(const CellRange& r, std::ostream* os)
{
    *os << "(" << r.top << "," << r.left << ")-(" << r.bottom << "," << r.right << ")";
}
} // namespace q40

namespace {

// Rows of texts, separated by "|" per cell, 2 fixed rows and 1 fixed column.
void fill(GridModel& g, const QStringList& rows, int fixedRows = 2, int fixedCols = 1)
{
    // The column count comes from the first row, so no later row may hold more cells. Empty parts
    // are kept: "|||" gives four empty texts.
    g.setRows(int(rows.size()));
    g.setCols(int(rows[0].split('|').size()));
    g.setFixedRows(fixedRows);
    g.setFixedCols(fixedCols);
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split('|');
        for (int c = 0; c < cells.size(); ++c)
            g.setTextMatrix(r, c, cells[c]);
    }
}

// Flags the rows and columns alike, so that the mode and the texts decide the result. It must run
// after fill, which sets the grid's size.
void mergeAll(GridModel& g, int mode)
{
    g.setMergeCells(mode);
    for (int r = 0; r < g.rows(); ++r)
        g.setMergeRow(r, true);
    for (int c = 0; c < g.cols(); ++c)
        g.setMergeCol(c, true);
}

} // namespace

TEST(MergeLayout, TitlesMergeAcrossAndDown)
{
    GridModel g;
    fill(g, {"Port|Trunk|Trunk|Cos",
             "Port|Type|Group|Cos",
             "1|a|a|x"});
    mergeAll(g, int(MergeMode::Free));
    const MergeLayout m(g);
    EXPECT_EQ(m.rangeAt(0, 1), (CellRange{0, 1, 0, 2}));
    EXPECT_EQ(m.rangeAt(0, 2), (CellRange{0, 1, 0, 2}));
    EXPECT_EQ(m.rangeAt(1, 0), (CellRange{0, 0, 1, 0})) << "Port down both title rows";
    EXPECT_EQ(m.rangeAt(0, 3), (CellRange{0, 3, 1, 3}));
    EXPECT_EQ(m.rangeAt(1, 1), (CellRange{1, 1, 1, 1}));
    EXPECT_EQ(m.rangeAt(2, 1), (CellRange{2, 1, 2, 2})) << "Free merges data cells too";
}

TEST(MergeLayout, FixedOnlyNeverJoinsDataCells)
{
    GridModel g;
    fill(g, {"T|T|T", "a|b|c", "1|x|x", "1|x|x"});
    mergeAll(g, int(MergeMode::FixedOnly));
    const MergeLayout m(g);
    EXPECT_EQ(m.rangeAt(0, 2), (CellRange{0, 1, 0, 2}));
    // The four data cells in rows 2 and 3 hold the same x and are flagged, yet this mode leaves
    // them single.
    EXPECT_EQ(m.rangeAt(2, 1), (CellRange{2, 1, 2, 1}));
    EXPECT_EQ(m.rangeAt(2, 0), (CellRange{2, 0, 3, 0})) << "the fixed column still joins";
}

TEST(MergeLayout, FixedAndScrollableCellsNeverJoin)
{
    GridModel g;
    fill(g, {"A|A|A", "B|B|B", "B|B|B"}, 1, 1);
    mergeAll(g, int(MergeMode::Free));
    const MergeLayout m(g);
    EXPECT_EQ(m.rangeAt(0, 0), (CellRange{0, 0, 0, 0})) << "corner stays apart from the titles";
    EXPECT_EQ(m.rangeAt(0, 1), (CellRange{0, 1, 0, 2}));
    EXPECT_EQ(m.rangeAt(1, 1), (CellRange{1, 1, 2, 2})) << "a rectangle of equal data cells";
    EXPECT_EQ(m.rangeAt(1, 0), (CellRange{1, 0, 2, 0}));
}

TEST(MergeLayout, EmptyTextsUnflaggedRowsAndModeNeverStayApart)
{
    GridModel g;
    fill(g, {"|||", "x|x|y|y"});
    mergeAll(g, int(MergeMode::Free));
    g.setMergeRow(1, false);
    const MergeLayout m(g);
    EXPECT_EQ(m.rangeAt(0, 1), (CellRange{0, 1, 0, 1}));
    EXPECT_EQ(m.rangeAt(1, 2), (CellRange{1, 2, 1, 2}));
    // The layout object was built before this change and is not rebuilt; it answers from the
    // grid's current state.
    g.setMergeRow(1, true);
    EXPECT_EQ(m.rangeAt(1, 2), (CellRange{1, 2, 1, 3})) << "the layout follows the grid's changes";
    g.setMergeCells(int(MergeMode::Never));
    EXPECT_EQ(m.rangeAt(1, 2), (CellRange{1, 2, 1, 2}));
}

TEST(MergeLayout, RestrictedModesFollowTheCellsBeforeThem)
{
    GridModel g;
    // Three fixed rows and columns make the whole grid fixed, so no border between fixed and
    // scrollable cells affects the outcome.
    fill(g, {"A|A|A", "B|C|C", "B|C|C"}, 3, 3);
    mergeAll(g, int(MergeMode::RestrictRows));
    const MergeLayout m(g);
    EXPECT_EQ(m.rangeAt(1, 1), (CellRange{1, 1, 2, 2})) << "row 1 joins 1-2 where row 0 does";

    fill(g, {"A|B|B", "X|B|B", "X|C|C"}, 3, 3);
    mergeAll(g, int(MergeMode::RestrictColumns));
    // Column 0 holds A above X, which keeps the equal B cells in rows 0 and 1 apart; Free mode
    // below ignores that and joins all four.
    EXPECT_EQ(m.rangeAt(0, 1), (CellRange{0, 1, 0, 2})) << "column 0 does not join rows 0 and 1";
    EXPECT_EQ(m.rangeAt(1, 1), (CellRange{1, 1, 1, 2}));
    mergeAll(g, int(MergeMode::Free));
    EXPECT_EQ(m.rangeAt(0, 1), (CellRange{0, 1, 1, 2}));
}

TEST(MergeLayout, SpillRunsIntoEmptyCellsOnTheRight)
{
    GridModel g;
    fill(g, {"long title|||x"}, 1, 0);
    g.setMergeCells(int(MergeMode::Spill));
    const MergeLayout m(g);
    // The texts are "long title", "", "" and "x", so the spill ends at column 2, before the x.
    // Spilling is not merging: the cell's own range stays single.
    EXPECT_EQ(m.spillEnd(0, 0), 2);
    EXPECT_EQ(m.rangeAt(0, 0), (CellRange{0, 0, 0, 0}));
}
