// The editing rules in the program's sheet window, opened as the tree opens an MMC and driven by
// clicks and keys on the offscreen platform: what only the window has. The cases that hold for a
// grid view alone as well run on both (editing_on_each_surface_test.cpp).
#include "core/globals.h"
#include "platform/ui/grid_view.h"
#include "rules/edit_state.h"
#include "rules_window_fixture.h"
#include "sheet/sheet_globals.h"
#include <QApplication>
#include <QTest>

using namespace q40;
using namespace q40::test;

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

namespace {

// A sheet without fixed columns, as the country's: its top left cell is a column title over an
// editable column.
class TitleCellEditing : public RulesWindowFixture {};

} // namespace

// Save selects the top left cell, and the Ctrl+S that saved goes on to the grid: there, and for
// every key that opens the editor, a column title is never edited.
TEST_F(TitleCellEditing, AfterASaveTheTitleCellTakesNoEditor)
{
    constexpr int kItemSheet = 954;
    setLayout(kItemSheet, 3, {"Port", "Station", "Value"});
    gDbSheetInfo->execute(QStringLiteral("UPDATE sheet_draw SET fixed_cols = 0 WHERE mmc_no = ?"), {kItemSheet});
    setRule(QStringLiteral("KeyPressEdit"), kItemSheet, {QStringLiteral("111"), {{1, "9"}, {2, "9"}, {3, "9"}}});
    registerFill({10}, {"5"});
    ASSERT_NE(openMmc(kItemSheet), nullptr);
    ASSERT_EQ(sheet_->grdForm().fixedCols(), 0);
    GridModel& grid = sheet_->grdForm();

    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {
        {"Ctrl+S, which saves", Qt::Key_S, Qt::ControlModifier},
        {"F2", Qt::Key_F2, Qt::NoModifier},
        {"a digit typed", Qt::Key_7, Qt::NoModifier},
    };
    int typed = 0;
    for (const auto& k : keys) {
        SCOPED_TRACE(k.what);
        // A new value typed, its editor still open when Ctrl+S saves.
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->cellRect(1, 2).center());
        QTest::keyClick(view_, char('1' + typed++));
        ASSERT_TRUE(grid.isEditing());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
        ASSERT_FALSE(sheet_->sheetChanged()) << "saved";
        ASSERT_EQ(grid.row(), 0);
        ASSERT_EQ(grid.col(), 0);
        if (k.key != Qt::Key_S)
            QTest::keyClick(view_, k.key, k.modifiers);
        EXPECT_FALSE(grid.isEditing());
        EXPECT_EQ(cell(0, 0), QStringLiteral("Port"));
        if (grid.isEditing())
            QTest::keyClick(view_, Qt::Key_Escape);
    }
}
