// The editing rules met through the keys and clicks of the offscreen platform on two surfaces: a
// grid view alone over the models of a sheet, bound to the rules as a sheet window binds its
// grid, and the program's sheet window, opened as the tree opens an MMC. Every case runs on both.
#include "common/pick_list_answer.h"
#include "platform/ui/grid_view.h"
#include "rules/edit_state.h"
#include "rules_window_fixture.h"
#include "sheet/sheet_edit_hooks.h"
#include "sheet/sheet_globals.h"
#include "mmcapi/sheet_surface.h"
#include "sheet/ui/frm_child.h"
#include <QApplication>
#include <QLineEdit>
#include <QTest>

using namespace q40;
using namespace q40::test;
using dialogs::MsgResult;

namespace {

// An MMC of the tests' own: column 2 a number from 1 to 99, column 3 an IPv4 address, column 4
// a text of at most 10 characters, column 5 four digits, column 6 a station number of line type
// 9521 (devices 5 and 7). Five data rows under one fixed row; each holds 12 in column 2, 1234 in
// column 5 and 201 in column 6.
constexpr int kMmc = 952;
constexpr int kCols = 7;
constexpr int kDataRows = 5;
enum Column { Range = 2,
              Ip = 3,
              Name = 4,
              Digits = 5,
              Station = 6 };

// What a case needs of the surface it runs on.
class EditingSurface {
public:
    virtual ~EditingSurface() = default;
    // The sheet whose grid the surface shows, with its change flag.
    virtual SheetSurface& sheet() = 0;
    // Where the user clicks and types.
    virtual GridView& view() = 0;
    // Whether the program has it as the sheet in front, whose change flag the procedures of
    // every group read (gSheetChanged).
    virtual bool isTheSheetInFront() const = 0;
};

// A grid view in a window of its own over the models of a sheet.
class GridViewSurface : public EditingSurface {
public:
    GridViewSurface()
    {
        GridModel& grid = sheet_.grdForm();
        grid.setRows(1 + kDataRows);
        grid.setCols(kCols);
        grid.setFixedRows(1);
        grid.setFixedCols(2);
        sheet_.txtMmc().setText(QString::number(kMmc));
        sheet_.lblIndex1().setCaption(QStringLiteral("0"));
        sheet_.lblIndex2().setCaption(QStringLiteral("0"));
        for (int r = 1; r < grid.rows(); ++r) {
            grid.setRowHeight(r, 350);
            grid.setTextMatrix(r, Range, QStringLiteral("12"));
            grid.setTextMatrix(r, Digits, QStringLiteral("1234"));
            grid.setTextMatrix(r, Station, QStringLiteral("201"));
        }
        for (int c = 0; c < grid.cols(); ++c)
            grid.setColWidth(c, 1500);
        BindSheetEditHooks(sheet_, grid);

        view_ = new GridView(&grid, &window_);
        view_->setGeometry(0, 0, 800, 400);
        window_.resize(800, 400);
        window_.show();
    }
    // Waits for the window to show and gives the view the focus; false when it never showed.
    bool show()
    {
        if (!QTest::qWaitForWindowExposed(&window_))
            return false;
        window_.activateWindow();
        view_->setFocus();
        QApplication::processEvents();
        return true;
    }

    SheetSurface& sheet() override { return sheet_; }
    GridView& view() override { return *view_; }
    bool isTheSheetInFront() const override { return false; }

private:
    ModelSheet sheet_{SheetKind::Window};
    QWidget window_;
    GridView* view_ = nullptr;
};

// The sheet window the fixture opened; the document area owns it.
class SheetWindowSurface : public EditingSurface {
public:
    SheetWindowSurface(FrmChild& window, GridView& view) : window_(window), view_(view) {}

    SheetSurface& sheet() override { return window_; }
    GridView& view() override { return view_; }
    bool isTheSheetInFront() const override { return true; }

private:
    FrmChild& window_;
    GridView& view_;
};

enum class Surface { GridViewAlone,
                     SheetWindow };

std::string surfaceName(const ::testing::TestParamInfo<Surface>& info)
{
    return info.param == Surface::GridViewAlone ? "GridViewAlone" : "SheetWindow";
}

class EditingOnEachSurface : public RulesWindowFixture, public ::testing::WithParamInterface<Surface> {
protected:
    void SetUp() override
    {
        RulesWindowFixture::SetUp();
        setRule(QStringLiteral("KeyPressEdit"), kMmc,
                {QStringLiteral("0019122"), {{3, "9"}, {4, "15"}, {5, "20"}, {6, "4"}, {7, "4"}}});
        setRule(QStringLiteral("AfterEdit"), kMmc,
                {QStringLiteral("0029401"), {{3, "00010099"}, {5, "10"}, {7, "9521"}}});
        setLineType(9521, {5, 7});
        addStation(10, 5, QStringLiteral("201"));
        addStation(11, 7, QStringLiteral("202"));
        addStation(12, 9, QStringLiteral("203"));
        if (GetParam() == Surface::GridViewAlone) {
            auto alone = std::make_unique<GridViewSurface>();
            ASSERT_TRUE(alone->show());
            surface_ = std::move(alone);
        } else {
            setLayout(kMmc, kCols, {"Port", "Station", "Count", "Address", "Name", "Code", "Partner"});
            registerFill({10, 11, 12, 13, 14}, {"12", "", "", "1234", "201"});
            ASSERT_NE(openMmc(kMmc), nullptr);
            surface_ = std::make_unique<SheetWindowSurface>(*sheet_, *view_);
        }
        view_ = &surface_->view();
        ASSERT_EQ(grid().rows(), 1 + kDataRows);
        ASSERT_FALSE(sheet().sheetChanged());
    }
    void TearDown() override
    {
        surface_.reset();
        RulesWindowFixture::TearDown();
    }

    SheetSurface& sheet() { return surface_->sheet(); }
    GridModel& grid() { return sheet().grdForm(); }

    std::unique_ptr<EditingSurface> surface_;
};

} // namespace

TEST_P(EditingOnEachSurface, RangeCellAcceptsAndRefusesTypedNumbers)
{
    typeInto(1, Range, QStringLiteral("007"));
    EXPECT_EQ(cell(1, Range), QStringLiteral("007"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet().sheetChanged());
    if (surface_->isTheSheetInFront()) {
        EXPECT_TRUE(gSheetChanged) << "the window in front shows the change";
    }
    EXPECT_EQ(grid().row(), 2) << "Enter went on to the next row";
    EXPECT_TRUE(messages().isEmpty());

    sheet().setSheetChanged(false);
    for (const char* typed : {"100", "5a", "1.5"}) {
        SCOPED_TRACE(typed);
        dialogs_.clear();
        typeInto(3, Range, QString::fromLatin1(typed));
        EXPECT_EQ(cell(3, Range), QStringLiteral("12"));
        EXPECT_FALSE(gEditAccepted);
        EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter a number from 1 to 99.|Out of Range")});
    }
    EXPECT_FALSE(sheet().sheetChanged());

    dialogs_.clear();
    typeInto(4, Range, QStringLiteral("12"));
    EXPECT_FALSE(sheet().sheetChanged()) << "the old text again marks nothing";
    EXPECT_TRUE(messages().isEmpty());
}

TEST_P(EditingOnEachSurface, AddressCellRewritesTwelveDigitsAndRefusesBadAddresses)
{
    typeInto(1, Ip, QStringLiteral("192168001010"));
    EXPECT_EQ(cell(1, Ip), QStringLiteral("192.168.1.10"));
    EXPECT_TRUE(sheet().sheetChanged());

    typeInto(2, Ip, QStringLiteral("1.2.3"));
    EXPECT_EQ(cell(2, Ip), QString());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("The text must have at least (12) characters.|Input Error")});

    dialogs_.clear();
    typeInto(3, Ip, QStringLiteral("256.1.1.1"));
    EXPECT_EQ(cell(3, Ip), QString());
    EXPECT_EQ(messages(), QStringList{QStringLiteral("Enter a number from 0 to 255 .|Out of Range")});
}

TEST_P(EditingOnEachSurface, TooLongTextOffersTheCut)
{
    grid().setTextMatrix(2, Name, QStringLiteral("KEEP"));
    dialogs_.queueMessage(MsgResult::Yes);
    typeInto(1, Name, QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(cell(1, Name), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet().sheetChanged());

    sheet().setSheetChanged(false);
    dialogs_.queueMessage(MsgResult::No);
    typeInto(2, Name, QStringLiteral("ABCDEFGHIJKL"));
    EXPECT_EQ(cell(2, Name), QStringLiteral("KEEP"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_FALSE(sheet().sheetChanged());
    EXPECT_EQ(dialogs_.pendingAnswers(), 0) << "each cut was offered";
}

TEST_P(EditingOnEachSurface, ADigitTypedOverTheSelectedTextTakesItsPlaceAndAFifthIsRefused)
{
    // F2 opens the editor with the cell's text selected.
    const auto openEditor = [this](int row) -> QLineEdit* {
        QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, view_->cellRect(row, Digits).center());
        QTest::keyClick(view_, Qt::Key_F2);
        return qobject_cast<QLineEdit*>(view_->editor());
    };

    QLineEdit* editor = openEditor(1);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("1234"));
    QTest::keyClick(view_, Qt::Key_5);
    EXPECT_EQ(editor->text(), QStringLiteral("5")) << "the text it replaces makes room for it";
    QTest::keyClick(view_, Qt::Key_A);
    EXPECT_EQ(editor->text(), QStringLiteral("5")) << "not a digit";
    QTest::keyClick(view_, Qt::Key_Backspace);
    EXPECT_EQ(editor->text(), QString()) << "Backspace passes";
    QTest::keyClicks(view_, QStringLiteral("9x87"));
    QTest::keyClick(view_, Qt::Key_Return);
    EXPECT_EQ(cell(1, Digits), QStringLiteral("987"));
    EXPECT_EQ(grid().row(), 2);

    editor = openEditor(2);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->selectedText(), QStringLiteral("1234"));
    QTest::keyClick(view_, Qt::Key_5);
    EXPECT_EQ(editor->text(), QStringLiteral("5")) << "the key took the selected text's place";
    QTest::keyClicks(view_, QStringLiteral("6789"));
    EXPECT_EQ(editor->text(), QStringLiteral("5678")) << "a fifth digit is refused";
    QTest::keyClick(view_, Qt::Key_Return);
    EXPECT_EQ(cell(2, Digits), QStringLiteral("5678"));
}

TEST_P(EditingOnEachSurface, EnterInTheLastShownRowStays)
{
    grid().setRowHidden(5, true);
    typeInto(3, Name, QStringLiteral("11"));
    EXPECT_EQ(grid().row(), 4);
    typeInto(4, Name, QStringLiteral("22"));
    EXPECT_EQ(grid().row(), 4);
    EXPECT_EQ(cell(4, Name), QStringLiteral("22"));
    EXPECT_EQ(view_->editor(), nullptr);
}

TEST_P(EditingOnEachSurface, StationOfTheWrongKindOpensThePickListAndEscapeRestores)
{
    QStringList offered;
    QueuePickListKeys(dialogs_, {Qt::Key_Escape}, &offered);
    typeInto(1, Station, QStringLiteral("203"));
    EXPECT_EQ(offered, QStringList({"201", "202"}));
    EXPECT_EQ(cell(1, Station), QStringLiteral("201"));
    EXPECT_FALSE(gEditAccepted);
    EXPECT_FALSE(sheet().sheetChanged());
    EXPECT_TRUE(messages().isEmpty());

    QueuePickListKeys(dialogs_, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Return});
    typeInto(2, Station, QStringLiteral("203"));
    EXPECT_EQ(cell(2, Station), QStringLiteral("202"));
    EXPECT_TRUE(gEditAccepted);
    EXPECT_TRUE(sheet().sheetChanged());
}

INSTANTIATE_TEST_SUITE_P(Surfaces, EditingOnEachSurface,
                         ::testing::Values(Surface::GridViewAlone, Surface::SheetWindow), surfaceName);
