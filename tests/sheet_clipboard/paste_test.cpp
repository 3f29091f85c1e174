#include "clipboard_fixture.h"
#include "core/globals.h"
#include "platform/text/codec.h"
#include "sheet/grid_commands.h"

namespace q40::test {

namespace {

QStringList column(const GridModel& grid, int col, int first, int last)
{
    QStringList texts;
    for (int r = first; r <= last; ++r)
        texts << grid.textMatrix(r, col);
    return texts;
}

} // namespace

// A copied cell fills every cell of a larger selected range.
TEST_F(ClipboardTest, OneCellFillsTheWholeRange)
{
    makeGrid(6, 5);
    board.setText(QStringLiteral("x\r\n"));
    selectRange(1, 1, 4, 3);
    window.ExcutetbrChildFunction(SheetButton::Paste);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 3; ++c)
            EXPECT_EQ(cell(r, c), QStringLiteral("x")) << r << "," << c;
    EXPECT_EQ(cell(5, 1), QStringLiteral("5.1"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("1.4"));
    EXPECT_TRUE(window.sheetChanged());
    // The range is selected again at the end.
    EXPECT_EQ(window.grdForm().getSelection(), (CellRange{1, 1, 4, 3}));
}

TEST_F(ClipboardTest, LinesRepeatDownALongerRange)
{
    makeGrid(7, 3);
    board.setText(QStringLiteral("a\r\nb\r\n"));
    selectRange(1, 1, 5, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(column(window.grdForm(), 1, 1, 5), (QStringList{"a", "b", "a", "b", "a"}));
}

// The empty cell after a closing TAB widens the range but is never pasted.
TEST_F(ClipboardTest, ClosingTabWidensButIsNotPasted)
{
    makeGrid(3, 6);
    board.setText(QStringLiteral("a\tb\t"));
    window.grdForm().select(1, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(cell(1, 1), QStringLiteral("a"));
    EXPECT_EQ(cell(1, 2), QStringLiteral("b"));
    EXPECT_EQ(cell(1, 3), QStringLiteral("a"));
    EXPECT_EQ(cell(1, 4), QStringLiteral("1.4"));
}

// A text larger than the grid is cut at the last row and the last column.
TEST_F(ClipboardTest, PasteIsClippedAtTheGridsEdges)
{
    makeGrid(8, 8);
    board.setText(QStringLiteral("1\t2\t3\t4\t5\r\n1\t2\t3\t4\t5\r\n1\t2\t3\t4\t5\r\n1\t2\t3\t4\t5\r\n1\t2\t3\t4\t5\r\n"));
    window.grdForm().select(5, 5);
    PasteCells(window, window.grdForm());
    for (int r = 5; r <= 7; ++r)
        EXPECT_EQ((QStringList{cell(r, 5), cell(r, 6), cell(r, 7)}), (QStringList{"1", "2", "3"})) << "row " << r;
    EXPECT_EQ(window.grdForm().getSelection(), (CellRange{5, 5, 7, 7}));
}

TEST_F(ClipboardTest, HiddenRowsAndColumnsAreSkipped)
{
    makeGrid(5, 5);
    window.grdForm().setRowHidden(2, true);
    window.grdForm().setColWidth(2, 0);
    board.setText(QStringLiteral("a\tb\r\nc\td\r\n"));
    selectRange(1, 1, 3, 3);
    PasteCells(window, window.grdForm());
    EXPECT_EQ((QStringList{cell(1, 1), cell(1, 2), cell(1, 3)}), (QStringList{"a", "1.2", "b"}));
    EXPECT_EQ(cell(2, 1), QStringLiteral("2.1"));
    EXPECT_EQ((QStringList{cell(3, 1), cell(3, 3)}), (QStringList{"c", "d"}));
}

TEST_F(ClipboardTest, AnEmptyLineInTheMiddleStopsThePaste)
{
    makeGrid(6, 3);
    board.setText(QStringLiteral("a\r\n\r\nb\r\n"));
    selectRange(1, 1, 4, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(column(window.grdForm(), 1, 1, 3), (QStringList{"a", "2.1", "3.1"}));
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(ClipboardTest, EmptyClipboardOrFixedCursorChangesNothing)
{
    makeGrid(3, 3);
    window.grdForm().select(1, 1);
    PasteCells(window, window.grdForm());
    board.setText(QStringLiteral("x"));
    window.grdForm().select(0, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(cell(1, 1), QStringLiteral("1.1"));
    EXPECT_EQ(cell(0, 1), QStringLiteral("0.1"));
    EXPECT_FALSE(window.sheetChanged());
}

// A cell that may not be edited stops the paste with the paste message; the cells before it
// keep their new texts.
TEST_F(ClipboardTest, PasteIntoANonEditableCellIsRefused)
{
    makeGrid(5, 3);
    rules.readOnly.insert({3, 1});
    board.setText(QStringLiteral("x\r\n"));
    selectRange(1, 1, 4, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(column(window.grdForm(), 1, 1, 4), (QStringList{"x", "x", "3.1", "4.1"}));
    ASSERT_EQ(dialogs.prompts(dialogs::PromptKind::MessageBox).size(), 1);
    const dialogs::Prompt shown = dialogs.prompts(dialogs::PromptKind::MessageBox).first();
    EXPECT_EQ(shown.prompt, lang(2036));
    EXPECT_EQ(shown.title, lang(2024));
    EXPECT_EQ(shown.icon, dialogs::MsgIcon::Critical);
}

// A list cell takes only a text equal to one of its items; grdForm runs no after-edit for it.
TEST_F(ClipboardTest, ListCellsTakeOnlyTheirItems)
{
    makeGrid(3, 3);
    rules.lists[1] = QStringLiteral("17|27|Yes");
    board.setText(QStringLiteral("27\r\n"));
    window.grdForm().select(1, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(cell(1, 1), QStringLiteral("27"));
    EXPECT_EQ(rules.afterEdits, (QStringList{"1,1=27"})) << "the rule a choice from the list passes";

    for (const char* text : {"7", "yes"}) {
        dialogs.clear();
        board.setText(QString::fromLatin1(text));
        window.grdForm().select(2, 1);
        PasteCells(window, window.grdForm());
        EXPECT_EQ(cell(2, 1), QStringLiteral("2.1")) << text;
        EXPECT_EQ(messages(), (QStringList{lang(2036) + QLatin1Char('|') + lang(2024)})) << text;
    }
}

// A free-text cell gets its text key by key, each byte of the current code page a key, the
// editor holding the bytes before it; then the text and the after-edit rule.
TEST_F(ClipboardTest, FreeTextIsTypedByteByByte)
{
    makeGrid(3, 3);
    board.setText(QStringLiteral("12"));
    window.grdForm().select(1, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(rules.keys, (QStringList{"1,1:49@", "1,1:50@1"}));
    EXPECT_EQ(rules.afterEdits, (QStringList{"1,1=12"}));
    EXPECT_FALSE(window.grdForm().isEditing());
}

TEST_F(ClipboardTest, TheKeysAreTheBytesOfTheCurrentCodePage)
{
    makeGrid(3, 3);
    board.setText(QStringLiteral("\u00e9"));
    window.grdForm().select(1, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(rules.keys, (QStringList{"1,1:233@"}));   // one byte in Windows-1252

    rules.keys.clear();
    gLangIndex = 1;
    codec::setLanguage(1);
    board.setText(QStringLiteral("\uac00"));              // two bytes in the Korean code page
    window.grdForm().select(1, 2);
    PasteCells(window, window.grdForm());
    ASSERT_EQ(rules.keys.size(), 2);
    EXPECT_EQ(cell(1, 2), QStringLiteral("\uac00"));
}

TEST_F(ClipboardTest, ARefusedKeyStopsThePaste)
{
    makeGrid(4, 3);
    rules.digitsOnly.insert(1);
    board.setText(QStringLiteral("12\r\n1a\r\n"));
    selectRange(1, 1, 3, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(column(window.grdForm(), 1, 1, 3), (QStringList{"12", "2.1", "3.1"}));
    EXPECT_EQ(messages(), (QStringList{lang(2036) + QLatin1Char('|') + lang(2024)}));
}

// A value the after-edit rule refuses stops the paste with that rule's message only.
TEST_F(ClipboardTest, ARefusedValueStopsThePasteQuietly)
{
    makeGrid(5, 3);
    rules.refusedTexts.insert(QStringLiteral("bad"));
    board.setText(QStringLiteral("ok\r\nbad\r\n"));
    selectRange(1, 1, 4, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(column(window.grdForm(), 1, 1, 4), (QStringList{"ok", "2.1", "3.1", "4.1"}));
    EXPECT_EQ(messages(), (QStringList{"refused|rule"}));
}

} // namespace q40::test

namespace q40::test {

// The free-text sheets of MMC 708, 710, 714, 728 and 863 check a pasted text as a whole with
// the typing rule (CheckTextByKeyPressEdit) instead of key by key: the cell's old text always
// passes; without a typing rule for the cell any other text is refused.
TEST_F(ClipboardTest, WholeTextSheetsCheckTheTextAsAWhole)
{
    for (const char* mmc : {"708", "863"}) {
        makeGrid(3, 3);
        rules.keys.clear();
        dialogs.clear();
        window.txtMmc().setText(QString::fromLatin1(mmc));
        board.setText(QStringLiteral("1.1"));
        window.grdForm().select(1, 1);
        PasteCells(window, window.grdForm());
        EXPECT_TRUE(messages().isEmpty()) << mmc;

        board.setText(QStringLiteral("new"));
        window.grdForm().select(2, 1);
        PasteCells(window, window.grdForm());
        EXPECT_EQ(cell(2, 1), QStringLiteral("2.1")) << mmc;
        EXPECT_EQ(messages().size(), 1) << mmc;
        EXPECT_TRUE(rules.keys.isEmpty()) << mmc;
    }
}

// An entry of a list that the cell's after-edit rule refuses stops the paste with that rule's
// message only, as a choice from the list is refused.
TEST_F(ClipboardTest, AListEntryTheRuleRefusesStopsThePaste)
{
    makeGrid(3, 3);
    rules.lists[1] = QStringLiteral("17|27");
    rules.lists[2] = QStringLiteral("17|27");
    rules.refusedTexts.insert(QStringLiteral("27"));
    board.setText(QStringLiteral("27\t17\r\n"));
    window.grdForm().select(1, 1);
    PasteCells(window, window.grdForm());
    EXPECT_EQ(cell(1, 1), QStringLiteral("1.1")) << "the old text back";
    EXPECT_EQ(cell(1, 2), QStringLiteral("1.2")) << "not reached";
    EXPECT_EQ(messages(), (QStringList{"refused|rule"}));
}

// In the second grid a list cell's value also passes the after-edit rule.
TEST_F(ClipboardTest, ListCellsOfTheSecondGridRunTheAfterEditRule)
{
    GridModel& toll = window.grdToll();
    toll.setRows(3);
    toll.setCols(3);
    toll.setFixedRows(1);
    toll.setFixedCols(1);
    rules.lists[2] = QStringLiteral("A|B");
    window.focused = &toll;
    board.setText(QStringLiteral("x\tB\r\n"));
    toll.select(1, 1);
    window.ExcutetbrChildFunction(SheetButton::Paste);
    EXPECT_EQ(toll.textMatrix(1, 1), QStringLiteral("x"));
    EXPECT_EQ(toll.textMatrix(1, 2), QStringLiteral("B"));
    EXPECT_EQ(rules.afterEdits, (QStringList{"1,1=x", "1,2=B"}));
}

} // namespace q40::test
