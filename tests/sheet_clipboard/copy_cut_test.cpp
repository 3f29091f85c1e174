#include "clipboard_fixture.h"
#include "sheet/grid_commands.h"
#include "sheet/sheet_window.h"

namespace q40::test {

// Hidden columns and rows take no cell and no line; every line ends with CR LF.
TEST_F(ClipboardTest, CopyLeavesOutHiddenCellsAndEndsLinesWithCrLf)
{
    makeGrid(6, 6);
    window.grdForm().setColWidth(2, 0);
    window.grdForm().setColHidden(4, true);
    window.grdForm().setRowHidden(3, true);
    selectRange(1, 1, 4, 5);
    window.ExcutetbrChildFunction(SheetButton::Copy);
    EXPECT_EQ(board.text(), QStringLiteral("1.1\t1.3\t1.5\r\n2.1\t2.3\t2.5\r\n4.1\t4.3\t4.5\r\n"));
}

TEST_F(ClipboardTest, CopyOnAFixedCellLeavesTheClipboardAlone)
{
    makeGrid(4, 4);
    board.setText(QStringLiteral("before"));
    window.grdForm().select(0, 2);
    CopyCells(window, window.grdForm());
    EXPECT_EQ(board.text(), QStringLiteral("before"));
}

// Cut, Copy and Paste act on the grid that has the focus, and on none without it.
TEST_F(ClipboardTest, CommandsNeedAFocusedGrid)
{
    makeGrid(4, 4);
    board.setText(QStringLiteral("before"));
    window.focused = nullptr;
    selectRange(1, 1, 2, 2);
    window.ExcutetbrChildFunction(SheetButton::Copy);
    EXPECT_EQ(board.text(), QStringLiteral("before"));

    GridModel& toll = window.grdToll();
    toll.setRows(3);
    toll.setCols(3);
    toll.setFixedRows(1);
    toll.setFixedCols(1);
    toll.setTextMatrix(1, 1, QStringLiteral("toll"));
    toll.select(1, 1);
    window.focused = &toll;
    window.ExcutetbrChildFunction(SheetButton::Copy);
    EXPECT_EQ(board.text(), QStringLiteral("toll\r\n"));
}

// Cut copies, then empties the editable free-text cells through the after-edit rule; list cells
// keep their value and read-only cells are left alone.
TEST_F(ClipboardTest, CutEmptiesOnlyEditableFreeTextCells)
{
    makeGrid(3, 4);
    rules.lists[2] = QStringLiteral("2.1|2.2|1.2");
    rules.readOnly.insert({2, 3});
    selectRange(1, 1, 2, 3);
    window.ExcutetbrChildFunction(SheetButton::Cut);

    EXPECT_EQ(board.text(), QStringLiteral("1.1\t1.2\t1.3\r\n2.1\t2.2\t2.3\r\n"));
    EXPECT_EQ(cell(1, 1), QString());
    EXPECT_EQ(cell(1, 2), QStringLiteral("1.2"));
    EXPECT_EQ(cell(1, 3), QString());
    EXPECT_EQ(cell(2, 1), QString());
    EXPECT_EQ(cell(2, 2), QStringLiteral("2.2"));
    EXPECT_EQ(cell(2, 3), QStringLiteral("2.3"));
    EXPECT_EQ(rules.afterEdits, (QStringList{"1,1=", "1,2=1.2", "1,3=", "2,1=", "2,2=2.2"}));
    EXPECT_TRUE(window.sheetChanged());
}

} // namespace q40::test
