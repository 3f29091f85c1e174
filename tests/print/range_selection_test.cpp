// The print-range selection: which keys are listed, how they move, what OK does to the copy.
#include "print/range_selection.h"
#include "print_fixture.h"
#include <gtest/gtest.h>

using namespace q40;
using namespace q40::test;

namespace {

// The list needs a current item before add() or remove() does anything, so the first number is
// made current. The loop then sets or clears every flag, which leaves exactly the given items
// selected. The list of items must not be empty, since its first element is read at once.
void selectItems(ListBoxModel& list, std::initializer_list<int> items)
{
    list.setListIndex(*items.begin());
    for (int i = 0; i < list.listCount(); ++i)
        list.setSelected(i, std::find(items.begin(), items.end(), i) != items.end());
}

QStringList texts(const ListBoxModel& list)
{
    QStringList out;
    for (int i = 0; i < list.listCount(); ++i)
        out << list.list(i);
    return out;
}

// Index 0 is the heading row, so the first station's height is at index 1.
std::vector<int> rowHeights(const GridModel& grid)
{
    std::vector<int> heights;
    for (int r = 0; r < grid.rows(); ++r)
        heights.push_back(grid.rowHeight(r));
    return heights;
}

// The numbers are stored as given, with blanks and empty texts, and the first one lands in grid
// row 1.
SheetShape stations(std::initializer_list<const char*> numbers)
{
    SheetShape shape{2, {"Port", "Station", "Type", "Name"}, {}, {}};
    int port = 0;
    for (const char* n : numbers)
        shape.rows.push_back(StationRow(port++, n, {"Normal", "Desk"}));
    return shape;
}

// The key index is a column when the keys are rows, and a row when the keys are columns. MMC 100
// thus has its keys down column 1, and MMC 601 has them along row 1.
TEST(RangeSelection, KeysAreRowsOrColumnsInTheRowOrColumnTheMmcKeepsThem)
{
    struct Case {
        int mmc;
        bool columns;
        int keyIndex;
    };
    const Case cases[] = {
        {100, false, 1},
        {110, false, 1},
        {105, false, 0},
        {117, false, 0},
        {118, false, 0},
        {601, true, 1},
        {603, true, 1},
        {604, true, 1},
        {605, true, 1},
        {807, true, 1},
        {615, true, 0},
        {713, false, 0},
        {734, false, 0},
        {712, false, 1},
        {735, false, 1},
        {7091, false, 0},
        {997, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mmc);
        EXPECT_EQ(RangeSelection::KeysAreColumns(c.mmc), c.columns);
        EXPECT_EQ(RangeSelection::KeyIndex(c.mmc), c.keyIndex);
    }
}

// Listing the rows left out before is what lets a narrowed print be widened again.
TEST(RangeSelection, ListsEveryKeyTrimmedAlsoOfRowsLeftOutBefore)
{
    GridModel grid;
    FillGrid(grid, stations({" 201 ", "202", "203"}));
    grid.setRowHeight(2, 0);
    grid.setRowHidden(3, true);
    RangeSelection selection(grid, 100);
    EXPECT_EQ(texts(selection.lstInput()), QStringList({"201", "202", "203"}));
    EXPECT_EQ(selection.lstOutput().listCount(), 0);
}

TEST(RangeSelection, OkPrintsTheChosenRowsOnlyAndNeverTouchesTheHeadings)
{
    GridModel grid;
    FillGrid(grid, stations({"201", "202", "203", "204"}));
    grid.setRowHeight(0, 450);
    RangeSelection selection(grid, 100);
    selectItems(selection.lstInput(), {1, 3});
    selection.add();
    EXPECT_EQ(texts(selection.lstOutput()), QStringList({"202", "204"}));
    EXPECT_EQ(texts(selection.lstInput()), QStringList({"201", "203"}));
    selection.applyToGrid();
    // Stations 202 and 204 in rows 2 and 4 get the height of 300 and the others 0. The heading
    // keeps its own 450, as it is not a key.
    EXPECT_EQ(rowHeights(grid), std::vector<int>({450, 0, 300, 0, 300}));
    EXPECT_EQ(PrintLines(100, grid).size(), 2);
}

// An empty choice is taken literally and does not mean "print everything".
TEST(RangeSelection, OkWithNothingChosenLeavesOutEveryRow)
{
    GridModel grid;
    FillGrid(grid, stations({"201", "202"}));
    RangeSelection selection(grid, 100);
    selection.applyToGrid();
    EXPECT_EQ(rowHeights(grid), std::vector<int>({300, 0, 0}));
    EXPECT_TRUE(PrintLines(100, grid).isEmpty());
}

TEST(RangeSelection, AddAndDeleteNeedACurrentItem)
{
    GridModel grid;
    FillGrid(grid, stations({"201", "202"}));
    RangeSelection selection(grid, 100);
    selection.lstInput().setSelected(0, true);   // selected, but no current item
    ASSERT_EQ(selection.lstInput().listIndex(), -1);
    selection.add();
    EXPECT_EQ(selection.lstOutput().listCount(), 0);
    // Moving all keys asks for no current item, unlike add().
    selection.addAll();
    EXPECT_EQ(texts(selection.lstOutput()), QStringList({"201", "202"}));
    EXPECT_EQ(selection.lstInput().listCount(), 0);
    selection.lstOutput().setSelected(1, true);
    ASSERT_EQ(selection.lstOutput().listIndex(), -1);
    selection.remove();
    EXPECT_EQ(selection.lstOutput().listCount(), 2);
    selection.deleteAll();
    EXPECT_EQ(texts(selection.lstInput()), QStringList({"201", "202"}));
    EXPECT_EQ(selection.lstOutput().listCount(), 0);
}

// Keys are moved by their place and not by their text, or two empty ones could not be told apart
// in the lists.
TEST(RangeSelection, TwoKeysWithTheSameTextMoveOneByOne)
{
    GridModel grid;
    FillGrid(grid, stations({"", "201", "", "202"}));
    RangeSelection selection(grid, 100);
    // Both empty keys at once: both go, none stays behind.
    selectItems(selection.lstInput(), {0, 2});
    selection.add();
    EXPECT_EQ(texts(selection.lstOutput()), QStringList({"", ""}));
    EXPECT_EQ(texts(selection.lstInput()), QStringList({"201", "202"}));
    // The second one alone comes back, to the end of the list.
    selectItems(selection.lstOutput(), {1});
    selection.remove();
    EXPECT_EQ(texts(selection.lstOutput()), QStringList({""}));
    EXPECT_EQ(texts(selection.lstInput()), QStringList({"201", "202", ""}));
    // The entries stay in grid order while the list's order changes, so index 2 is still the
    // second empty key.
    EXPECT_FALSE(selection.entries()[2].selected);
    EXPECT_TRUE(selection.entries()[0].selected);
    // A chosen text prints every row that has it.
    selection.applyToGrid();
    // Row 3 belongs to the entry that was moved back, yet it gets 300: rows are matched by text
    // when the choice is applied, and the empty text is still chosen through row 1.
    EXPECT_EQ(rowHeights(grid), std::vector<int>({300, 300, 0, 300, 0}));
}

TEST(RangeSelection, ColumnKeysNarrowTheColumnsWithTheirOwnSizes)
{
    GridModel grid;
    FillGrid(grid, {1, {"Member", "Group", "Group", "Group"}, {}, {{"Name", "G1", "G2", "G3"}, {"201", "1", "", "1"}}});
    grid.setRowHeight(1, 300);
    // Row 1 is data here, but the keys of MMC 601 are its cells.
    RangeSelection selection(grid, 601);
    EXPECT_EQ(texts(selection.lstInput()), QStringList({"G1", "G2", "G3"}));
    // Item 2 is "G3" in column 3, since the fixed column 0 is not listed as a key.
    selectItems(selection.lstInput(), {2});
    selection.add();
    selection.applyToGrid();
    // The fixed column holds the names of the rows and keeps its width whatever is chosen.
    EXPECT_EQ(grid.colWidth(0), 1100);
    EXPECT_EQ(grid.colWidth(1), 0);
    EXPECT_EQ(grid.colWidth(2), 0);
    // A chosen column gets this constant and not the width it had before.
    EXPECT_EQ(grid.colWidth(3), RangeSelection::kPrintedColWidth);
}

} // namespace
