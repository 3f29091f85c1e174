/*
 * Checks which events a grid fires, in what order and with what cell text, when code or a user
 * moves the cursor, types, or ends an edit. The fixture's handlers append lines to one shared log,
 * which most tests compare with the exact lines they expect. Selecting a cell and opening an
 * editor log lines too, so a test clears the log, or skips its first lines, once its setup is
 * done. The fixture's two flags are read while a handler runs, so a test may set them at any point
 * before the call that fires the event.
 */
#include "platform/grid/grid_model.h"
#include <QStringList>
#include <gtest/gtest.h>

using namespace q40;

namespace {

// A grid with handlers that write down every event, as the sheet window's handlers would
// see it (the cell's text at the moment of the event included).
class GridEventsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g.setFixedRows(1);
        g.setFixedCols(1);
        g.setRows(6);
        g.setCols(4);
        g.setEditable(int(EditMode::KeyboardMouse));
        auto& e = g.events();
        e.enterCell = [this] { log << QStringLiteral("enter(%1,%2)").arg(g.row()).arg(g.col()); };
        // The flag is copied into cancel on every call, so a test can refuse edits without
        // replacing this handler.
        e.beforeEdit = [this](int r, int c, bool& cancel) {
            log << QStringLiteral("before(%1,%2)").arg(r).arg(c);
            cancel = cancelEdit;
        };
        // The line is logged before the key is changed, so a refused key still shows up in the log
        // together with the editor text it would have changed.
        e.keyPressEdit = [this](int r, int c, int& key) {
            log << QStringLiteral("key(%1,%2,%3) edit=%4").arg(r).arg(c).arg(QChar(key)).arg(g.editText());
            if (key == 'x')
                key = 0;   // refused
            // Moves the cursor from inside the key event, while the editor is still open. The
            // bound check keeps the last row from asking for a row that does not exist, which
            // setRow answers with an error.
            if (key == 13 && moveDownOnEnter && r + 1 < g.rows())
                g.setRow(r + 1);
        };
        // The cell is read back from the grid rather than passed in, so the line shows that the
        // new text is already stored when the event fires, and where the cursor stands at that
        // moment.
        e.afterEdit = [this](int r, int c) {
            log << QStringLiteral("after(%1,%2) cell=%3 cursor=%4,%5").arg(r).arg(c).arg(g.textMatrix(r, c)).arg(g.row()).arg(g.col());
        };
        e.dblClick = [this] { log << QStringLiteral("dblclick"); };
    }

    GridModel g;
    QStringList log;
    bool cancelEdit = false;
    bool moveDownOnEnter = false;
};

} // namespace

TEST_F(GridEventsTest, SelectFromCodeFiresCellEntryOnceWithTheCell)
{
    g.select(3, 2);
    EXPECT_EQ(log, QStringList({"enter(3,2)"}));
    log.clear();
    g.select(3, 2);
    EXPECT_EQ(log, QStringList({"enter(3,2)"})) << "Select enters the cell again";
    log.clear();
    g.select(2, 1, 4, 3);
    EXPECT_EQ(log, QStringList({"enter(2,1)"}));
    EXPECT_EQ(g.getSelection(), (CellRange{2, 1, 4, 3}));
}

TEST_F(GridEventsTest, RowAndColFireCellEntryOnlyWhenTheCursorMoves)
{
    g.select(2, 1);
    log.clear();
    // Row 2 and column 1 are already current, so neither call moves the cursor. setRowSel(4) only
    // stretches the selection to rows 2 to 4, which enters no cell either.
    g.setRow(2);
    g.setCol(1);
    g.setRowSel(4);
    EXPECT_TRUE(log.isEmpty());
    g.setRow(3);
    EXPECT_EQ(log, QStringList({"enter(3,1)"}));
    EXPECT_EQ(g.rowSel(), 3) << "Row collapses the selection";
}

TEST_F(GridEventsTest, WritingCellsFromCodeFiresNoEditEvent)
{
    g.setTextMatrix(2, 2, QStringLiteral("x"));
    g.select(2, 2);
    log.clear();
    g.setText(QStringLiteral("y"));
    g.clear(ClearWhere::Scrollable);
    // The selection gives the sort its rows and its key column. It enters a cell, hence the second
    // clear of the log before sorting.
    g.select(1, 1, 5, 1);
    log.clear();
    g.setColSort(1, int(SortOrder::TextAscending));
    g.setSort(int(SortOrder::UseColSort));
    EXPECT_TRUE(log.isEmpty()) << log.join(QStringLiteral("; ")).toStdString();
}

TEST_F(GridEventsTest, TypingRunsEnterBeforeKeyAfterInOrder)
{
    g.setTextMatrix(2, 1, QStringLiteral("old"));
    g.select(2, 1);
    EXPECT_TRUE(g.typeKey('1'));
    EXPECT_TRUE(g.isEditing());
    g.editKeyPress('x');   // refused: never reaches the editor
    g.editKeyPress('2');
    EXPECT_EQ(g.editText(), QStringLiteral("12")) << "the first key took the place of the selected old text";
    EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral("old")) << "the cell changes only when the edit ends";
    g.editKeyPress(13);
    EXPECT_FALSE(g.isEditing());
    // The log shows both effects of a key: '1' arrives while the editor still holds "old", and 'x'
    // leaves no trace in the text the next key sees. Key 13 appears as \r and the cell already
    // holds "12" in the last line.
    EXPECT_EQ(log, QStringList({"enter(2,1)", "before(2,1)", "key(2,1,1) edit=old", "key(2,1,x) edit=1",
                                "key(2,1,2) edit=1", "key(2,1,\r) edit=12", "after(2,1) cell=12 cursor=2,1"}));
}

TEST_F(GridEventsTest, KeyPressSeesTheTextBeforeTheKeyAndBackspaceIsAKey)
{
    g.select(2, 2);
    g.editCell();
    g.setEditText(QString());
    g.editKeyPress('a');
    g.editKeyPress('b');
    g.editKeyPress(8);
    EXPECT_EQ(g.editText(), QStringLiteral("a"));
    // The handler sees "ab" because it runs before the backspace removes the b.
    EXPECT_EQ(log.last(), QStringLiteral("key(2,2,%1) edit=ab").arg(QChar(8)));
}

TEST_F(GridEventsTest, EnterRuleMovingDownEndsTheEditOnTheEditedCellFirst)
{
    moveDownOnEnter = true;
    g.select(2, 1);
    g.editCell();
    g.setEditText(QStringLiteral("7"));
    g.editKeyPress(13);
    // After-edit runs while the cursor still stands on the edited cell, then row 3 is entered.
    EXPECT_EQ(log.mid(2), QStringList({"key(2,1,\r) edit=7", "after(2,1) cell=7 cursor=2,1", "enter(3,1)"}));
    EXPECT_EQ(g.row(), 3);
    EXPECT_FALSE(g.isEditing());
}

TEST_F(GridEventsTest, CancelledBeforeEditOpensNoEditor)
{
    cancelEdit = true;
    g.select(2, 1);
    g.editCell();
    EXPECT_FALSE(g.isEditing());
    // True means the key was handled, not that text was entered: the cell stays empty.
    EXPECT_TRUE(g.typeKey('5')) << "the key is used up by the refused edit";
    EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral(""));
}

TEST_F(GridEventsTest, EscapeAndUnchangedTextFireNoAfterEdit)
{
    g.setTextMatrix(2, 1, QStringLiteral("keep"));
    g.select(2, 1);
    g.editCell();
    g.setEditText(QStringLiteral("changed"));
    g.cancelEdit();
    EXPECT_EQ(g.textMatrix(2, 1), QStringLiteral("keep"));
    // The second edit is committed with its text untouched, so there is no change to report.
    // Together with the cancelled edit this covers both ways to end without after-edit.
    g.editCell();
    g.commitEdit();
    EXPECT_FALSE(log.join(' ').contains(QStringLiteral("after")));
}

TEST_F(GridEventsTest, MovingAwayCommitsBeforeEnteringTheNextCell)
{
    g.select(2, 1);
    g.editCell();
    g.setEditText(QStringLiteral("9"));
    log.clear();
    g.userMoveCursor(4, 2);
    EXPECT_EQ(log, QStringList({"after(2,1) cell=9 cursor=2,1", "enter(4,2)"}));
    log.clear();
    g.userMoveCursor(4, 2);
    EXPECT_TRUE(log.isEmpty()) << "the user clicking the current cell enters nothing";
}

TEST_F(GridEventsTest, CodeThatWritesTheEditedCellTakesItOver)
{
    // As Paste does: open the editor, feed keys, write the cell and run after-edit itself.
    g.select(2, 1);
    g.editCell();
    g.setEditText(QStringLiteral("12"));
    // Only the handler runs here. The return value is the key as the handler left it, and the
    // caller has to write the text itself.
    EXPECT_EQ(g.fireKeyPressEdit(2, 1, '2'), '2');
    g.setTextMatrix(2, 1, QStringLiteral("12"));
    EXPECT_FALSE(g.isEditing());
    g.fireAfterEdit(2, 1);
    // Had the editor stayed open, the next select would commit it and log a second after-edit
    // line.
    log.clear();
    g.select(2, 2);
    EXPECT_EQ(log, QStringList({"enter(2,2)"})) << "no second after-edit for the pasted cell";
}

TEST_F(GridEventsTest, KeyPressFromCodeReturnsTheHandlersKey)
{
    EXPECT_EQ(g.fireKeyPressEdit(2, 1, 'x'), 0);
    EXPECT_EQ(g.fireKeyPressEdit(2, 1, 'y'), 'y');
}

TEST_F(GridEventsTest, KeyDownHandlerMaySwallowTheKey)
{
    g.events().keyDown = [](int& code, int shift) {
        if (code == 'Q' && shift == 2)
            code = 0;
    };
    EXPECT_EQ(g.fireKeyDown('Q', 2), 0);
    EXPECT_EQ(g.fireKeyDown('Q', 0), 'Q');
}

TEST_F(GridEventsTest, DoubleClickFiresThenOpensAnEditableCell)
{
    g.select(2, 1);
    log.clear();
    g.userDblClick();
    EXPECT_EQ(log, QStringList({"dblclick", "before(2,1)"}));
    EXPECT_TRUE(g.isEditing());
    // The open editor is dropped first, so the last check can only see an editor opened by the
    // second double click.
    g.cancelEdit();
    g.setEditable(0);
    g.userDblClick();
    EXPECT_FALSE(g.isEditing());
}

TEST_F(GridEventsTest, KeysOnACellThatIsNotEditableAreNotTaken)
{
    g.setEditable(0);
    g.select(2, 1);
    EXPECT_FALSE(g.typeKey('1'));
    EXPECT_FALSE(g.isEditing());
}
