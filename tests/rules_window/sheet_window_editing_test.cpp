// The editing rules in the program's sheet window, opened as the tree opens an MMC and driven by
// clicks and keys on the offscreen platform.
#include "common/pick_list_answer.h"
#include "core/globals.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/list_box_view.h"
#include "rules/edit_state.h"
#include "rules/ui/frm_pick_list.h"
#include "rules_window_fixture.h"
#include "sheet/sheet_globals.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace q40;
using namespace q40::test;
using dialogs::MsgResult;

namespace {

// An MMC of the tests' own, laid out and ruled in the reference copy: column 2 a number from 1
// to 99, column 3 an IPv4 address, column 4 a text of at most 10 characters, column 5 four
// digits, column 6 a station number of line type 9521 (devices 5 and 7).
constexpr int kMmc = 952;
enum Column { Range = 2,
              Ip = 3,
              Name = 4,
              Digits = 5,
              Station = 6 };

class SheetWindowEditing : public RulesWindowFixture {
protected:
    void SetUp() override
    {
        RulesWindowFixture::SetUp();
        setLayout(kMmc, 7, {"Port", "Station", "Count", "Address", "Name", "Code", "Partner"});
        setRule(QStringLiteral("KeyPressEdit"), kMmc,
                {QStringLiteral("0019122"), {{3, "9"}, {4, "15"}, {5, "20"}, {6, "4"}, {7, "4"}}});
        setRule(QStringLiteral("AfterEdit"), kMmc,
                {QStringLiteral("0029401"), {{3, "00010099"}, {5, "10"}, {7, "9521"}}});
        setLineType(9521, {5, 7});
        addStation(10, 5, QStringLiteral("201"));
        addStation(11, 7, QStringLiteral("202"));
        addStation(12, 9, QStringLiteral("203"));
        registerFill({10, 11, 12, 13, 14}, {"12", "", "", "1234", "201"});
        ASSERT_NE(openMmc(kMmc), nullptr);
        ASSERT_EQ(sheet_->grdForm().rows(), 6);
        ASSERT_FALSE(sheet_->sheetChanged());
    }
};

} // namespace

TEST_F(SheetWindowEditing, TheMainWindowsRulesAreTheSheetsRules)
{
    // The window bound its grid to the hooks the rules installed: entering a cell keeps its text.
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->cellRect(2, Range).center());
    EXPECT_EQ(gOldCellText, QStringLiteral("12"));
    EXPECT_EQ(gActiveSheet, static_cast<SheetSurface*>(sheet_));
}

TEST_F(SheetWindowEditing, RangeCellAcceptsAndRefusesTypedNumbers)
{
    typeInto(1, Range, QStringLiteral("007"));
    EXPECT_EQ(cell(1, Range), QStringLiteral("007"));
    EXPECT_TRUE(sheet_->sheetChanged());
    EXPECT_TRUE(gSheetChanged) << "the window in front shows the change";
    EXPECT_EQ(sheet_->grdForm().row(), 2) << "Enter went on to the next row";
    EXPECT_TRUE(messages().isEmpty());

    sheet_->setSheetChanged(false);
    for (const char* typed : {"100", "5a", "1.5"}) {
        SCOPED_TRACE(typed);
        dialogs_.clear();
        typeInto(3, Range, QString::fromLatin1(typed));
        EXPECT_EQ(cell(3, Range), QStringLiteral("12"));
        EXPECT_FALSE(gEditAccepted);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter a number from 1 to 99.|Out of Range")});
    }
    EXPECT_FALSE(sheet_->sheetChanged());

    dialogs_.clear();
    typeInto(4, Range, QStringLiteral("12"));
    EXPECT_FALSE(sheet_->sheetChanged()) << "the old text again marks nothing";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_F(SheetWindowEditing, AddressCellRewritesTwelveDigitsAndRefusesBadAddresses)
{
    typeInto(1, Ip, QStringLiteral("192168001010"));
    EXPECT_EQ(cell(1, Ip), QStringLiteral("192.168.1.10"));
    EXPECT_TRUE(sheet_->sheetChanged());

    typeInto(2, Ip, QStringLiteral("1.2.3"));
    EXPECT_EQ(cell(2, Ip), QString());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The text must have at least (12) characters.|Input Error")});

    dialogs_.clear();
    typeInto(3, Ip, QStringLiteral("256.1.1.1"));
    EXPECT_EQ(cell(3, Ip), QString());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter a number from 0 to 255 .|Out of Range")});
}

TEST_F(SheetWindowEditing, TooLongTextOffersTheCut)
{
    sheet_->grdForm().setTextMatrix(2, Name, QStringLiteral("KEEP"));
    dialogs_.queueMessage(MsgResult::Yes);
    typeInto(1, Name, QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(cell(1, Name), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_TRUE(sheet_->sheetChanged());

    sheet_->setSheetChanged(false);
    dialogs_.queueMessage(MsgResult::No);
    typeInto(2, Name, QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(cell(2, Name), QStringLiteral("KEEP"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_FALSE(sheet_->sheetChanged());
    EXPECT_EQ(dialogs_.pendingAnswers(), 0) << "each cut was offered";
}

TEST_F(SheetWindowEditing, AKeyReplacesTheSelectedTextAndAFifthDigitIsRefused)
{
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->cellRect(1, Digits).center());
    QTest::keyClick(view_, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(view_->editor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("1234"));
    QTest::keyClick(view_, Qt::Key_5);
    EXPECT_EQ(editor->text(), QStringLiteral("5")) << "the key took the selected text's place";
    QTest::keyClicks(view_, QStringLiteral("6789"));
    EXPECT_EQ(editor->text(), QStringLiteral("5678"));
    QTest::keyClick(view_, Qt::Key_Return);
    EXPECT_EQ(cell(1, Digits), QStringLiteral("5678"));
}

TEST_F(SheetWindowEditing, EnterInTheLastShownRowStays)
{
    GridModel& grid = sheet_->grdForm();
    grid.setRowHidden(5, true);
    typeInto(3, Name, QStringLiteral("11"));
    EXPECT_EQ(grid.row(), 4);
    typeInto(4, Name, QStringLiteral("22"));
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(cell(4, Name), QStringLiteral("22"));
    EXPECT_EQ(view_->editor(), nullptr);
}

TEST_F(SheetWindowEditing, StationOfTheWrongKindOpensThePickListAndEscapeRestores)
{
    QStringList offered;
    QueuePickListKeys(dialogs_, {Qt::Key_Escape}, &offered);
    typeInto(1, Station, QStringLiteral("203"));
    EXPECT_EQ(offered, QStringList({"201", "202"}));
    EXPECT_EQ(cell(1, Station), QStringLiteral("201"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_FALSE(sheet_->sheetChanged());
    EXPECT_TRUE(messages().isEmpty());

    QueuePickListKeys(dialogs_, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    typeInto(2, Station, QStringLiteral("203"));
    EXPECT_EQ(cell(2, Station), QStringLiteral("202"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet_->sheetChanged());
}

TEST_F(SheetWindowEditing, EachWindowKeepsItsOwnChangeFlag)
{
    // A second window of another MMC: an edit there leaves the first one unchanged.
    setLayout(953, 7, {"Port", "Station", "Count", "Address", "Name", "Code", "Partner"});
    setRule(QStringLiteral("KeyPressEdit"), 953, {QStringLiteral("0011111"), {{5, "16"}}});
    FrmChild* first = sheet_;
    ASSERT_NE(openMmc(953), nullptr);
    ASSERT_NE(sheet_, first);
    typeInto(1, Name, QStringLiteral("Desk"));
    EXPECT_EQ(cell(1, Name), QStringLiteral("Desk"));
    EXPECT_TRUE(sheet_->sheetChanged());
    EXPECT_FALSE(first->sheetChanged());
}
