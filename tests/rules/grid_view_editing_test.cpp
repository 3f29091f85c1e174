// The editing rules in a real grid view on the offscreen platform, driven by key events.
#include "common/pick_list_answer.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/list_box_view.h"
#include "rules/edit_state.h"
#include "rules/pick_list.h"
#include "rules/ui/frm_pick_list.h"
#include "rules_fixture.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace q40;
using namespace q40::test;
using dialogs::MsgResult;

namespace {

constexpr int kMmc = 952;
enum Column { Range = 2,
              Ip = 3,
              Name = 4,
              Digits = 5,
              Station = 6 };

// A sheet of MMC 952 in a grid view: column 2 a number from 1 to 99, column 3 an IPv4 address,
// column 4 a text of at most 10 characters, column 5 four digits, column 6 a station number of
// line type 9521 (devices 5 and 7).
class GridViewEditingTest : public RulesTest {
protected:
    void SetUp() override
    {
        RulesTest::SetUp();
        InstallPickListWindow();
        layout(kMmc, 6, 7);
        setRule(QStringLiteral("KeyPressEdit"), kMmc, QStringLiteral("0019122"),
                {{3, "9"}, {4, "15"}, {5, "20"}, {6, "4"}, {7, "4"}});
        setRule(QStringLiteral("AfterEdit"), kMmc, QStringLiteral("0029401"),
                {{3, "00010099"}, {5, "10"}, {7, "9521"}});
        setLineType(9521, {5, 7});
        addStation(10, 5, QStringLiteral("201"));
        addStation(11, 7, QStringLiteral("202"));
        addStation(12, 9, QStringLiteral("203"));
        GridModel& grid = sheet.grdForm();
        for (int r = 1; r < grid.rows(); ++r) {
            grid.setRowHeight(r, 350);
            grid.setTextMatrix(r, Range, QStringLiteral("12"));
            grid.setTextMatrix(r, Digits, QStringLiteral("1234"));
            grid.setTextMatrix(r, Station, QStringLiteral("201"));
        }
        for (int c = 0; c < grid.cols(); ++c)
            grid.setColWidth(c, 1500);

        view = new GridView(&grid, &window);
        view->setGeometry(0, 0, 800, 400);
        window.resize(800, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.activateWindow();
        view->setFocus();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        SetPickListWindow(nullptr);
        RulesTest::TearDown();
    }

    // Clicks the cell, types the text and presses Enter, as the user does.
    void typeInto(int row, int col, const QString& text)
    {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(row, col).center());
        QTest::keyClicks(view, text);
        QTest::keyClick(view, Qt::Key_Return);
    }

    QWidget window;
    GridView* view = nullptr;
};

} // namespace

TEST_F(GridViewEditingTest, RangeCellAcceptsAndRefusesTypedNumbers)
{
    typeInto(1, Range, QStringLiteral("007"));
    EXPECT_EQ(cell(1, Range), QStringLiteral("007"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet.sheetChanged());
    EXPECT_EQ(sheet.grdForm().row(), 2) << "Enter went on to the next row";

    sheet.setSheetChanged(false);
    for (const char* typed : {"100", "5a", "1.5"}) {
        SCOPED_TRACE(typed);
        dialogs.clear();
        typeInto(3, Range, QString::fromLatin1(typed));
        EXPECT_EQ(cell(3, Range), QStringLiteral("12"));
        EXPECT_FALSE(gEditAccepted);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter a number from 1 to 99.|Out of Range")});
    }
    EXPECT_FALSE(sheet.sheetChanged());

    dialogs.clear();
    typeInto(4, Range, QStringLiteral("12"));
    EXPECT_FALSE(sheet.sheetChanged()) << "the old text again marks nothing";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(GridViewEditingTest, AddressCellRewritesTwelveDigitsAndRefusesBadAddresses)
{
    typeInto(1, Ip, QStringLiteral("192168001010"));
    EXPECT_EQ(cell(1, Ip), QStringLiteral("192.168.1.10"));
    EXPECT_TRUE(sheet.sheetChanged());

    typeInto(2, Ip, QStringLiteral("1.2.3"));
    EXPECT_EQ(cell(2, Ip), QString());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The text must have at least (12) characters.|Input Error")});

    dialogs.clear();
    typeInto(3, Ip, QStringLiteral("256.1.1.1"));
    EXPECT_EQ(cell(3, Ip), QString());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter a number from 0 to 255 .|Out of Range")});
}

TEST_F(GridViewEditingTest, TooLongTextOffersTheCut)
{
    sheet.grdForm().setTextMatrix(2, Name, QStringLiteral("KEEP"));
    dialogs.queueMessage(MsgResult::Yes);
    typeInto(1, Name, QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(cell(1, Name), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_TRUE(gEditAccepted);

    dialogs.queueMessage(MsgResult::No);
    typeInto(2, Name, QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(cell(2, Name), QStringLiteral("KEEP"));
    EXPECT_FALSE(gEditAccepted);
}

TEST_F(GridViewEditingTest, ADigitTypedOverTheSelectedTextTakesItsPlace)
{
    GridModel& grid = sheet.grdForm();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(1, Digits).center());
    QTest::keyClick(view, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(view->editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("1234"));
    QTest::keyClick(view, Qt::Key_5);
    EXPECT_EQ(editor->text(), QStringLiteral("5")) << "the text it replaces makes room for it";
    QTest::keyClick(view, Qt::Key_A);
    EXPECT_EQ(editor->text(), QStringLiteral("5")) << "not a digit";
    QTest::keyClick(view, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), QString()) << "Backspace passes";
    QTest::keyClicks(view, QStringLiteral("9x87"));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(cell(1, Digits), QStringLiteral("987"));
    EXPECT_EQ(grid.row(), 2);
}

TEST_F(GridViewEditingTest, EnterInTheLastShownRowStays)
{
    GridModel& grid = sheet.grdForm();
    grid.setRowHidden(5, true);
    typeInto(3, Name, QStringLiteral("11"));
    EXPECT_EQ(grid.row(), 4);
    typeInto(4, Name, QStringLiteral("22"));
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(cell(4, Name), QStringLiteral("22"));
    EXPECT_EQ(view->editor(), nullptr);
}

TEST_F(GridViewEditingTest, StationOfTheWrongKindOpensThePickListAndEscapeRestores)
{
    QStringList offered;
    QueuePickListKeys(dialogs, {Qt::Key_Escape}, &offered);
    typeInto(1, Station, QStringLiteral("203"));
    EXPECT_EQ(offered, QStringList({"201", "202"}));
    EXPECT_EQ(cell(1, Station), QStringLiteral("201"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_FALSE(sheet.sheetChanged());
    EXPECT_TRUE(messages().isEmpty());

    QueuePickListKeys(dialogs, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    typeInto(2, Station, QStringLiteral("203"));
    EXPECT_EQ(cell(2, Station), QStringLiteral("202"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet.sheetChanged());
}

TEST_F(GridViewEditingTest, KeysTheEditorDoesNotTakeEndNowhere)
{
    // F2 reaches the rules' key-down, which opens the editor; F2 and F3 then reach the editor,
    // which takes neither.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->cellRect(1, Name).center());
    QTest::keyClick(view, Qt::Key_F2);
    ASSERT_NE(view->editor(), nullptr);
    QTest::keyClick(view, Qt::Key_F3);
    QTest::keyClick(view->editor(), Qt::Key_F3);
    QTest::keyClicks(view, QStringLiteral("ok"));
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(cell(1, Name), QStringLiteral("ok"));
}
