#include "platform/grid/grid_model.h"
#include <gtest/gtest.h>
#include <algorithm>

using namespace q40;

namespace {

// 1 fixed row and 100 data rows of 350 twips (23 pixels) in a 300 x 200 pixel area.
void tallGrid(GridModel& g)
{
    g.setViewportPixels(300, 200);
    g.setCols(3);
    g.setFixedCols(1);
    g.setRows(101);
    g.setFixedRows(1);
    for (int r = 0; r < g.rows(); ++r) {
        g.setRowHeight(r, 350);
        g.setTextMatrix(r, 0, QString::number(r));
    }
}

// TopRow, RowIsVisible and BottomRow describe one unbroken run of visible rows.
void expectConsistent(const GridModel& g)
{
    const int top = g.topRow();
    const int bottom = g.bottomRow();
    ASSERT_LE(top, bottom);
    EXPECT_TRUE(g.rowIsVisible(0)) << "the fixed row stays in view";
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        const bool inRun = r >= top && r <= bottom && g.rowShown(r);
        EXPECT_EQ(g.rowIsVisible(r), inRun) << "row " << r << " top " << top << " bottom " << bottom;
    }
    int used = g.fixedRowsHeightPixels();
    for (int r = top; r <= bottom; ++r)
        used += g.rowHeightPixels(r);
    EXPECT_LE(used, g.viewportHeight());
}

} // namespace

TEST(GridScroll, ShowCellBringsARowIntoViewConsistently)
{
    GridModel g;
    tallGrid(g);
    EXPECT_EQ(g.topRow(), 1);
    EXPECT_FALSE(g.rowIsVisible(80));
    g.showCell(80, 0);
    EXPECT_TRUE(g.rowIsVisible(80));
    EXPECT_EQ(g.bottomRow(), 80) << "scrolling down puts the row at the bottom";
    expectConsistent(g);

    g.showCell(10, 0);
    EXPECT_EQ(g.topRow(), 10) << "scrolling up puts the row at the top";
    expectConsistent(g);
    g.showCell(12, 0);
    EXPECT_EQ(g.topRow(), 10) << "a visible row scrolls nothing";
}

TEST(GridScroll, TopRowStaysBetweenTheFixedRowsAndTheLastPage)
{
    GridModel g;
    tallGrid(g);
    g.setTopRow(0);
    EXPECT_EQ(g.topRow(), 1);
    g.setTopRow(100);
    EXPECT_EQ(g.topRow(), g.maxTopRow());
    EXPECT_TRUE(g.rowIsVisible(100));
    EXPECT_FALSE(g.rowIsVisible(g.topRow() - 1));
    expectConsistent(g);
    // (200 - 23) / 23 = 7 rows fit below the fixed row.
    EXPECT_EQ(g.maxTopRow(), 94);
}

TEST(GridScroll, HiddenRowsTakeNoRoom)
{
    GridModel g;
    tallGrid(g);
    for (int r = 2; r <= 5; ++r)
        g.setRowHeight(r, 0);
    g.setRowHidden(6, true);
    EXPECT_FALSE(g.rowIsVisible(3));
    EXPECT_EQ(g.bottomRow(), 12) << "rows 1, 7 to 12 fill the page";
    expectConsistent(g);
    g.setTopRow(2);
    EXPECT_EQ(g.topRow(), 7) << "a top row that is hidden moves on to the next shown row";
}

TEST(GridScroll, WindowlessGridHasADefaultArea)
{
    GridModel g;
    EXPECT_EQ(g.viewportHeight(), GridModel::kDefaultViewportHeight);
    g.setRows(101);
    g.setFixedRows(1);
    g.setCols(1);
    g.showCell(80, 0);
    EXPECT_TRUE(g.rowIsVisible(80));
}

TEST(GridScroll, ShowCellScrollsColumnsToo)
{
    GridModel g;
    tallGrid(g);
    g.setCols(30);
    g.showCell(1, 25);
    EXPECT_TRUE(g.colIsVisible(25));
    EXPECT_TRUE(g.colIsVisible(0));
    EXPECT_FALSE(g.colIsVisible(g.leftCol() - 1));
}

TEST(GridScroll, FindRowMatchesWholeTextIgnoringCaseOnShownRows)
{
    GridModel g;
    tallGrid(g);
    g.setTextMatrix(40, 2, QStringLiteral(" Station "));
    g.setTextMatrix(30, 2, QStringLiteral("station"));
    g.setRowHidden(30, true);
    EXPECT_EQ(g.findRow(QStringLiteral("STATION"), 2), 40);
    EXPECT_EQ(g.findRow(QStringLiteral("stat"), 2), -1);
    EXPECT_EQ(g.findRow(QStringLiteral("stat"), 2, -1, false, false), 40);
    EXPECT_EQ(g.findRow(QStringLiteral("Station"), 2, 41), -1);
    EXPECT_EQ(g.findRow(QStringLiteral("0"), 0), -1) << "fixed rows are not searched";
}

TEST(GridScroll, NavigationSkipsHiddenRowsAndStaysOnData)
{
    GridModel g;
    tallGrid(g);
    g.setRowHidden(3, true);
    g.select(0, 0);   // code may leave the cursor on a fixed cell
    g.navigate(GridModel::Nav::Down);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.col(), 1);
    g.navigate(GridModel::Nav::Down);
    g.navigate(GridModel::Nav::Down);
    EXPECT_EQ(g.row(), 4);
    g.navigate(GridModel::Nav::Up, true);
    EXPECT_EQ(g.getSelection(), (CellRange{2, 1, 4, 1}));
    g.navigate(GridModel::Nav::LastRow);
    EXPECT_EQ(g.row(), 100);
    EXPECT_EQ(g.col(), 2);
    EXPECT_TRUE(g.rowIsVisible(100));
    g.navigate(GridModel::Nav::Next);
    EXPECT_EQ(g.row(), 100) << "Tab at the very end stays";
    g.navigate(GridModel::Nav::FirstRow);
    g.navigate(GridModel::Nav::Next);
    g.navigate(GridModel::Nav::Next);
    EXPECT_EQ(g.row(), 2) << "Tab wraps to the next row";
    EXPECT_EQ(g.col(), 1);
}

// After any change of heights or hidden rows, the top row is where the full rule puts it: the
// previous top row held between the fixed rows and the last page, moved on to a shown row. A grid
// at its start settles on its first shown row without looking for the last page; this holds it
// to the full rule over a long run of changes, from the start and from scrolled positions.
TEST(GridScroll, TheTopRowFollowsTheFullRuleThroughHidingAndShowing)
{
    GridModel g;
    tallGrid(g);
    const auto fullRule = [&g](int previousTop) {
        const int last = std::max(g.fixedRows(), g.maxTopRow());
        int top = std::clamp(previousTop, g.fixedRows(), last);
        while (top < last && !g.rowShown(top))
            ++top;
        return top;
    };
    unsigned seed = 7;
    const auto next = [&seed](int below) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 16) % unsigned(below));
    };
    for (int step = 0; step < 3000; ++step) {
        const int row = 1 + next(100);
        if (step % 500 == 0)
            g.setTopRow(step % 1000 == 0 ? 1 : 1 + next(100));
        const int before = g.topRow();
        switch (next(4)) {
        case 0: g.setRowHidden(row, true); break;
        case 1: g.setRowHidden(row, false); break;
        case 2: g.setRowHeight(row, 0); break;
        default: g.setRowHeight(row, 350); break;
        }
        ASSERT_EQ(g.topRow(), fullRule(before)) << "step " << step << ", row " << row;
    }
}
