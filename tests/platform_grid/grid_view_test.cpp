/*
 * Drives a grid widget with synthetic keys, clicks, input method events and scrolling, then checks
 * the model's data and the order of the events it raised. The fixture's handlers turn events into
 * strings in a shared log, so a test can compare a whole sequence at once. The handlers also act
 * on the edit: they supply the combo list, refuse the letter x and can move the row on Enter.
 * Tests set the fixture's fields or add a keyDown handler before sending input, and clear the log
 * where earlier cursor moves would get in the way.
 */
#include "platform/clipboard.h"
#include "platform/grid/edit_selection.h"
#include "platform/ui/grid_view.h"
#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace q40;

namespace {

// A window holding one grid: 1 fixed row, 1 fixed column, data rows of 350 twips,
// with handlers that write down every event as the sheet window's would see it.
class GridViewTest : public ::testing::Test {
protected:
    // Cells start out holding their own position, "2-1" in row 2, column 1, so a test can tell an
    // untouched cell from an edited one. A fatal assertion in here makes googletest skip the test
    // body.
    void SetUp() override
    {
        model.setRows(21);
        model.setCols(4);
        model.setFixedRows(1);
        model.setFixedCols(1);
        for (int r = 0; r < model.rows(); ++r) {
            model.setRowHeight(r, 350);
            for (int c = 0; c < model.cols(); ++c)
                model.setTextMatrix(r, c, QStringLiteral("%1-%2").arg(r).arg(c));
        }
        model.setEditable(int(EditMode::KeyboardMouse));
        auto& e = model.events();
        e.enterCell = [this] { log << QStringLiteral("enter(%1,%2)").arg(model.row()).arg(model.col()); };
        // The list reaches the model just before an edit begins, so a test must set comboList
        // before it opens the editor. While it is empty the cell edits in a plain QLineEdit, which
        // the static casts below rely on.
        e.beforeEdit = [this](int r, int c, bool&) {
            log << QStringLiteral("before(%1,%2)").arg(r).arg(c);
            model.setComboList(comboList);
        };
        // The key comes by reference, and setting it to 0 refuses the character. Logging happens
        // first, so a refused x still shows up as key(x).
        e.keyPressEdit = [this](int r, int c, int& key) {
            log << QStringLiteral("key(%1)").arg(key == 13 ? QStringLiteral("Enter") : QString(QChar(key)));
            if (key == 'x')
                key = 0;
            // The bound keeps setRow inside the grid, so Enter on the last row stays there. The
            // row changes while the edit is still open, which is what makes the order of writing
            // and moving worth testing.
            if (key == 13 && moveDownOnEnter && r + 1 < model.rows())
                model.setRow(r + 1);
        };
        // The text is read back from the model rather than the editor, so "after(2,1) cell=12"
        // shows that the value was stored before this event was raised.
        e.afterEdit = [this](int r, int c) {
            log << QStringLiteral("after(%1,%2) cell=%3").arg(r).arg(c).arg(model.textMatrix(r, c));
        };
        e.dblClick = [this] { log << QStringLiteral("dblclick"); };

        view = new GridView(&model, &window);
        view->setGeometry(0, 0, 400, 300);
        window.resize(400, 300);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        view->setFocus();
        // Delivers the pending activation and focus events before a test sends its first key.
        QApplication::processEvents();
    }

    // The sheet window's key-down rule: a key that is not a plain arrow opens the editor.
    void openEditorOnKeyDown()
    {
        // Shift state 1 blocks the editor whatever the key, and another non-zero state lets even
        // an arrow open it. Code 49 with state 0 opens it, 38 with state 0 does not, 38 with state
        // 2 does. The key is logged before the check, so the log holds it either way.
        model.events().keyDown = [this](int& code, int shift) {
            log << QStringLiteral("down(%1)").arg(code);
            if ((code < 37 || code > 40 || shift != 0) && shift != 1 && model.editable() == 2)
                model.editCell();
        };
    }

    QPoint centreOf(int row, int col) const { return view->cellRect(row, col).center(); }

    GridModel model;   // outlives the window and its view
    QWidget window;
    GridView* view = nullptr;
    QStringList log;
    // Forms used below: "a|b" gives a choice-only box, a leading "|" a box that also takes typing,
    // and "..." a button beside the editor.
    QString comboList;
    bool moveDownOnEnter = false;
};

} // namespace

TEST_F(GridViewTest, KeysPassKeyDownThenKeyPressBeforeTheEditorAndAfterEditSeesTheCell)
{
    openEditorOnKeyDown();
    model.select(2, 1);
    // The three keys go to the view, not to the editor that the first one opens. They still arrive
    // in the editor, and since it is open by then, no down(...) entry follows for x or 2.
    QTest::keyClicks(view, QStringLiteral("1x2"));
    ASSERT_NE(view->editor(), nullptr);
    EXPECT_EQ(static_cast<QLineEdit*>(view->editor())->text(), QStringLiteral("12")) << "the refused x never arrived";
    // The cell keeps its old text until the edit is committed; the typed text lives in the editor
    // alone.
    EXPECT_EQ(model.textMatrix(2, 1), QStringLiteral("2-1"));
    QTest::keyClick(view->editor(), Qt::Key_Return);
    EXPECT_EQ(model.textMatrix(2, 1), QStringLiteral("12"));
    EXPECT_EQ(view->editor(), nullptr);
    EXPECT_EQ(log, QStringList({"enter(2,1)", "down(49)", "before(2,1)", "key(1)", "key(x)", "key(2)", "key(Enter)",
                                "after(2,1) cell=12"}));
}

TEST_F(GridViewTest, TypingIntoTheEditorWidgetGoesThroughKeyPressToo)
{
    model.select(3, 2);
    QTest::keyClick(view, Qt::Key_F2);
    ASSERT_NE(view->editor(), nullptr);
    auto* line = static_cast<QLineEdit*>(view->editor());
    // F2 opens the editor on the existing "3-2", so it is emptied first to leave just the typed
    // characters.
    line->setText(QString());
    QTest::keyClicks(line, QStringLiteral("axb"));
    EXPECT_EQ(line->text(), QStringLiteral("ab"));
    EXPECT_EQ(model.editText(), QStringLiteral("ab"));
    QTest::keyClick(line, Qt::Key_Backspace);
    // Backspace passes the key handler as character code 8 and then takes effect, so "ab" becomes
    // the "a" committed below.
    EXPECT_EQ(log.last(), QStringLiteral("key(%1)").arg(QChar(8)));
    QTest::keyClick(line, Qt::Key_Enter);
    EXPECT_EQ(model.textMatrix(3, 2), QStringLiteral("a"));
}

TEST_F(GridViewTest, TheModelFollowsTheEditorsSelectionAndAPasteIsTyped)
{
    model.select(2, 1);
    QTest::keyClick(view, Qt::Key_F2);
    auto* line = qobject_cast<QLineEdit*>(view->editor());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(EditTextWithoutSelection(model), QString()) << "the editor opens with its text selected";
    // Start 1, length 2 selects "-1" in "2-1", leaving "2". End then drops the selection, and the
    // whole text counts again.
    line->setSelection(1, 2);
    EXPECT_EQ(EditTextWithoutSelection(model), QStringLiteral("2"));
    QTest::keyClick(line, Qt::Key_End);
    EXPECT_EQ(EditTextWithoutSelection(model), QStringLiteral("2-1"));

    // Ctrl+V over the selected text: each character of the clipboard's first line is a key.
    MemoryClipboard board;
    // The board is declared before the scope object that refers to it, so it is destroyed after
    // it.
    ScopedClipboard scoped(board);
    board.setText(QStringLiteral("4x5\r\nsecond line"));
    // With everything selected, the first pasted character replaces the old "2-1" instead of being
    // added to it.
    line->selectAll();
    log.clear();
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(line->text(), QStringLiteral("45")) << "the refused x never arrived";
    EXPECT_EQ(log, QStringList({"key(4)", "key(x)", "key(5)"}));
    // With the context menu and drops turned off, text cannot enter by those two routes and bypass
    // the key handler.
    EXPECT_EQ(line->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_FALSE(line->acceptDrops());
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(model.textMatrix(2, 1), QStringLiteral("45"));
}

TEST_F(GridViewTest, ComposedInputPassesKeyPressCharacterByCharacter)
{
    model.select(2, 3);
    QInputMethodEvent composed;
    composed.setCommitString(QStringLiteral("1x2"));
    // No editor is open yet, so the committed string both opens it and is typed into it, giving
    // "12". The second event goes to the editor itself and adds the 3; both lose their x to the
    // key handler.
    QCoreApplication::sendEvent(view, &composed);
    ASSERT_NE(view->editor(), nullptr);
    QInputMethodEvent more;
    more.setCommitString(QStringLiteral("x3"));
    QCoreApplication::sendEvent(view->editor(), &more);
    EXPECT_EQ(static_cast<QLineEdit*>(view->editor())->text(), QStringLiteral("123"));
    QTest::keyClick(view->editor(), Qt::Key_Return);
    EXPECT_EQ(model.textMatrix(2, 3), QStringLiteral("123"));
}

TEST_F(GridViewTest, WithoutAKeyDownHandlerACharacterStillOpensTheEditor)
{
    model.select(2, 2);
    QTest::keyClicks(view, QStringLiteral("77"));
    // Return is sent to the view although the editor is open, and it still commits the edit.
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(model.textMatrix(2, 2), QStringLiteral("77"));
}

TEST_F(GridViewTest, EscapeDropsTheEdit)
{
    model.select(2, 2);
    QTest::keyClicks(view, QStringLiteral("55"));
    QTest::keyClick(view->editor(), Qt::Key_Escape);
    EXPECT_EQ(view->editor(), nullptr);
    EXPECT_EQ(model.textMatrix(2, 2), QStringLiteral("2-2"));
    // Joining the log lets one search cover the entries: a dropped edit must not raise afterEdit
    // anywhere in the sequence.
    EXPECT_FALSE(log.join(' ').contains(QStringLiteral("after")));
}

TEST_F(GridViewTest, EnterRuleMovesDownAfterTheEditedCellIsWritten)
{
    openEditorOnKeyDown();
    moveDownOnEnter = true;
    model.select(2, 1);
    QTest::keyClicks(view, QStringLiteral("9"));
    QTest::keyClick(view->editor(), Qt::Key_Return);
    EXPECT_EQ(model.row(), 3);
    // The handler moves the row during key(Enter), yet the value goes to (2,1), where the edit
    // began, and enterCell for row 3 comes last.
    EXPECT_EQ(log.mid(log.size() - 3), QStringList({"key(Enter)", "after(2,1) cell=9", "enter(3,1)"}));
    // With editing off, the keyDown rule's editable() == 2 test fails, so Return cannot open an
    // editor and moves from row 3 to row 4.
    model.setEditable(0);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(model.row(), 4) << "Enter on a cell that cannot be edited moves down";
}

TEST_F(GridViewTest, ArrowsMoveTheCursorAndShiftExtendsTheSelection)
{
    model.select(2, 1);
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(model.row(), 3);
    EXPECT_EQ(model.col(), 2);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    // The range reads top, left, bottom, right: the cursor cell (3,2) stays as the anchor and the
    // selection grows down to row 4.
    EXPECT_EQ(model.getSelection(), (CellRange{3, 2, 4, 2}));
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_EQ(model.col(), 3);
}

TEST_F(GridViewTest, ComboCellsEditInAComboBox)
{
    comboList = QStringLiteral("red|green|blue");
    // The text has to match a list entry for the box to start on it; from "red", one Down reaches
    // "green".
    model.setTextMatrix(2, 2, QStringLiteral("red"));
    model.select(2, 2);
    QTest::keyClick(view, Qt::Key_F2);
    auto* box = qobject_cast<QComboBox*>(view->editor());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isEditable()) << "a list without a leading | is a choice only";
    EXPECT_EQ(box->currentText(), QStringLiteral("red"));
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(model.textMatrix(2, 2), QStringLiteral("green"));

    comboList = QStringLiteral("|1|2");
    model.select(3, 2);
    QTest::keyClick(view, Qt::Key_F2);
    // The earlier box belonged to the finished edit, so the editor has to be fetched again.
    box = qobject_cast<QComboBox*>(view->editor());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isEditable()) << "a leading | also takes typed values";
    box->lineEdit()->clear();
    QTest::keyClicks(box, QStringLiteral("4x2"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(model.textMatrix(3, 2), QStringLiteral("42"));
}

TEST_F(GridViewTest, ClicksEnterCellsAndDoubleClickOpensTheEditor)
{
    model.select(1, 1);
    log.clear();
    // Mouse events go to the viewport because cellRect gives positions in its coordinates.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(3, 2));
    EXPECT_EQ(log, QStringList({"enter(3,2)"}));
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreOf(3, 2));
    EXPECT_TRUE(log.contains(QStringLiteral("dblclick")));
    EXPECT_TRUE(model.isEditing());
    ASSERT_NE(view->editor(), nullptr);
    static_cast<QLineEdit*>(view->editor())->setText(QStringLiteral("clicked"));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(5, 1));
    EXPECT_EQ(model.textMatrix(3, 2), QStringLiteral("clicked")) << "a click elsewhere ends the edit";
    // The click commits the open edit before it moves the cursor, so after(3,2) comes ahead of
    // enter(5,1).
    EXPECT_EQ(log.mid(log.size() - 2), QStringList({"after(3,2) cell=clicked", "enter(5,1)"}));
}

TEST_F(GridViewTest, ARowOfHeightZeroIsNotDrawn)
{
    const VbColor red = vbRgb(255, 0, 0);
    model.setCellBackColor(3, 1, 3, 3, red);
    // The blue row is the control: without it, finding no red pixels could also mean that cell
    // colours are not painted at all.
    model.setCellBackColor(5, 1, 5, 3, vbRgb(0, 0, 255));
    model.setRowHeight(3, 0);
    EXPECT_TRUE(view->cellRect(3, 1).isEmpty());
    const QImage image = view->viewport()->grab().toImage();
    int redPixels = 0, bluePixels = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            redPixels += c == QColor(255, 0, 0);
            bluePixels += c == QColor(0, 0, 255);
        }
    EXPECT_EQ(redPixels, 0);
    EXPECT_GT(bluePixels, 0) << "a coloured row that is shown does paint";
    // QRect::bottom() is the last pixel row inside the rectangle, so the neighbour below starts at
    // bottom() + 1.
    EXPECT_EQ(view->cellRect(4, 1).top(), view->cellRect(2, 1).bottom() + 1) << "row 4 follows row 2";
}

TEST_F(GridViewTest, FixedRowsAndColumnsStayInViewWhenScrolling)
{
    model.setBackColorFixed(vbRgb(10, 200, 10));
    model.setRows(101);
    model.setTopRow(60);
    model.setLeftCol(2);
    EXPECT_EQ(view->cellRect(0, 2).top(), 0);
    EXPECT_EQ(view->cellRect(60, 0).left(), 0);
    EXPECT_EQ(view->cellRect(60, 2).top(), view->cellRect(0, 2).bottom() + 1);
    // The scroll bar counts in rows, not pixels, so its value can be compared with topRow
    // directly.
    EXPECT_EQ(view->verticalScrollBar()->value(), model.topRow());
    const QImage image = view->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(view->cellRect(0, 2).center()), QColor(10, 200, 10));
    EXPECT_EQ(image.pixelColor(view->cellRect(60, 0).center() + QPoint(0, 3)), QColor(10, 200, 10));
}

TEST_F(GridViewTest, TopRowAndRowIsVisibleAgreeWithWhatIsDrawn)
{
    model.setRows(101);
    view->resize(300, 200);
    // Lets the resize reach the view, so that the model has the new viewport height before
    // showCell works out what fits.
    QApplication::processEvents();
    EXPECT_EQ(model.viewportHeight(), view->viewport()->height());
    model.showCell(80, 0);
    EXPECT_TRUE(model.rowIsVisible(80));
    const QRect area = view->viewport()->rect();
    // contains() needs the whole rectangle inside, so a row cut off at the lower edge does not
    // count as visible and must lie beyond bottomRow.
    for (int r = model.topRow(); r <= model.bottomRow(); ++r)
        EXPECT_TRUE(area.contains(view->cellRect(r, 1))) << "row " << r;
    EXPECT_FALSE(model.rowIsVisible(model.topRow() - 1));
    EXPECT_FALSE(area.contains(view->cellRect(model.bottomRow() + 1, 1)));
    EXPECT_EQ(view->verticalScrollBar()->value(), model.topRow());
    view->verticalScrollBar()->setValue(5);
    EXPECT_EQ(model.topRow(), 5) << "the scroll bar scrolls the model";
}

TEST_F(GridViewTest, CheckCellsToggleByClickAndSpaceAndACellButtonFiresItsEvent)
{
    model.setCellChecked(1, 3, 4, 3, CheckState::Unchecked);
    // Blanking the text makes the afterEdit entry end in "cell=" with nothing behind it.
    model.setTextMatrix(2, 3, QString());
    model.events().cellButtonClick = [this](int r, int c) { log << QStringLiteral("button(%1,%2)").arg(r).arg(c); };
    log.clear();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(2, 3));
    EXPECT_EQ(model.cellCheckedAt(2, 3), CheckState::Checked);
    // Toggling a box raises beforeEdit and afterEdit like a typed edit, but no editor widget is
    // opened for it.
    EXPECT_EQ(log, QStringList({"enter(2,3)", "before(2,3)", "after(2,3) cell="}));
    EXPECT_EQ(view->editor(), nullptr);
    QTest::keyClick(view, Qt::Key_Space);
    EXPECT_EQ(model.cellCheckedAt(2, 3), CheckState::Unchecked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centreOf(2, 2));
    EXPECT_EQ(model.cellCheckedAt(2, 3), CheckState::Unchecked) << "a click beside the box leaves it";
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreOf(3, 3));
    EXPECT_EQ(model.cellCheckedAt(3, 3), CheckState::Unchecked) << "a double click is two clicks";

    // A "..." list gives the edited cell a button beside its editor.
    comboList = QStringLiteral("...");
    model.select(5, 2);
    model.editCell();
    QApplication::processEvents();
    auto* button = view->viewport()->findChild<QWidget*>(QStringLiteral("cellButton"));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    ASSERT_NE(view->editor(), nullptr);
    EXPECT_FALSE(view->editor()->geometry().intersects(button->geometry()));
    EXPECT_TRUE(view->cellRect(5, 2).contains(button->geometry().center()));
    log.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    // The log was emptied just before the click, so a lone button entry also shows that afterEdit
    // was not raised.
    EXPECT_EQ(log, QStringList({"button(5,2)"}));
    EXPECT_TRUE(model.isEditing()) << "pressing the button keeps the edit";
    model.cancelEdit();
    QApplication::processEvents();
    // The same pointer is read after the edit has ended, so the check relies on the button being
    // hidden rather than deleted.
    EXPECT_FALSE(button->isVisible());
}
