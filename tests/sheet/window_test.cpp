// The sheet window itself: its size rules, the placement of the second grid, Help, Save of
// MMC 990, the open-sheet count and the partial-setting window of an MMC.
#include "sheet/layout_exceptions.h"
#include "core/globals.h"
#include "core/lang.h"
#include "platform/ui/grid_view.h"
#include "print/ui/frm_print.h"
#include "shell/ui/help_window.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_selectors.h"
#include "sheet/ui/sheet_area.h"
#include "sheet/ui/sheet_toolbar.h"
#include "sheet_fixture.h"
#include <QMdiSubWindow>
#include <QTest>
#include <QTextBrowser>
#include "common/test_paths.h"

using namespace q40;
using namespace q40::test;

namespace {

class WindowTest : public SheetFixture {
protected:
    void SetUp() override
    {
        // Comes first because it clears the registered groups; groups recorded before it would be
        // lost.
        SheetFixture::SetUp();
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
        RegisterRecordingGroups(calls_);
    }
    // Opens the MMC from a list that holds nothing else and gives its sheet, or null when none
    // came up, as when another window takes its place.
    FrmChild* open(int mmc, int group = 1, const LayoutRow& row = LayoutRow{})
    {
        setLayout(mmc, row);
        setList({{mmc, group}});
        openMmc(mmc);
        return sheetOf(mmc);
    }
    GroupCalls calls_;
};

TEST_F(WindowTest, TheMainGridFollowsTheWindowSizeAboveTheLimits)
{
    FrmChild* sheet = open(150);
    ASSERT_NE(sheet, nullptr);
    QWidget* frame = sheet->frameWidget();
    // Leaves a maximized state, in which the size set next would not be the one in force.
    frame->showNormal();
    frame->resize(700, 500);
    QApplication::processEvents();
    // The height rule allows for a toolbar of 450 twips, and what exceeds that is taken from the
    // grid. At 15 twips a pixel, a toolbar of 40 pixels is 600 twips, a rise of 150, so the grid
    // gets 7500 - 150 - 2000 = 5350.
    const int toolbarRise = pixelsToTwips(sheet->toolbar()->sizeHint().height()) - 450;
    EXPECT_EQ(sheet->grdForm().width(), 700 * 15 - 1000);
    EXPECT_EQ(sheet->grdForm().height(), 500 * 15 - toolbarRise - 2000);
    EXPECT_EQ(sheet->grdToll().height(), sheet->grdForm().height());
    EXPECT_EQ(sheet->formView()->width(), twipsToPixels(700 * 15 - 1000));
}

// Tests the bare calculation, without a window. An empty result means that the grid keeps its
// size.
TEST(GridSizes, SmallWindowsKeepTheGridsAsTheyAre)
{
    struct Case {
        int width, height, toolbar;
        std::optional<int> formWidth, gridHeight;
    };
    // Width less 1000, and height less 2000 and less the toolbar's excess over 450. In the last
    // case 3500 + 150 = 3650 is above the limit of 3000 and gives 1650; in the one before it, 3400
    // - 450 = 2950 is not, so nothing changes.
    const Case cases[] = {
        {11670, 8595, 450, 10670, 6595},
        {1501, 3001, 450, 501, 1001},
        {1500, 3000, 450, std::nullopt, std::nullopt},   // the limits themselves are too small
        {1500, 3400, 900, std::nullopt, std::nullopt},   // a taller toolbar leaves less height
        {1600, 3500, 300, 600, 1650},                     // a lower one leaves more
    };
    for (const Case& c : cases) {
        const SheetGridSizes sizes = GridSizesForWindow(c.width, c.height, c.toolbar);
        EXPECT_EQ(sizes.formWidth, c.formWidth) << c.width;
        EXPECT_EQ(sizes.gridHeight, c.gridHeight) << c.height << " " << c.toolbar;
    }
}

TEST_F(WindowTest, TheSecondGridStandsBesideTheCardsOfMmc806AndAloneOnTheOtherPageOf807)
{
    FrmChild* cards = open(806);
    ASSERT_NE(cards, nullptr);
    EXPECT_TRUE(cards->grdForm().visible());
    EXPECT_TRUE(cards->grdToll().visible());
    EXPECT_EQ(cards->grdToll().left(), 6825);
    CloseAllSheets();

    // A page of MMC 807 other than the type table shows the second grid at the left edge only
    // (here the fill alone makes the pages: the layout's list would start with the type table).
    SetLayoutExceptionProc({});
    // Stands in for the recording fill of this group during the rest of the test, so calls_ gets
    // no entry for MMC 807.
    RegisterSheetGroup(SheetGroup::G800, {[](SheetSurface& sheet, int, int, int) {
                                              sheet.cboGroup().addItem(QStringLiteral("Port types"));
                                              sheet.grdForm().setRows(sheet.grdForm().fixedRows() + 2);
                                          },
                                          {}});
    FrmChild* types = open(807);
    ASSERT_NE(types, nullptr);
    EXPECT_FALSE(types->grdForm().visible());
    EXPECT_TRUE(types->grdToll().visible());
    EXPECT_EQ(types->grdToll().left(), 90);
    // Asks whether the view would show if the sheet did, so the answer does not depend on the
    // windows around it.
    EXPECT_FALSE(types->formView()->isVisibleTo(types));
    EXPECT_TRUE(types->tollView()->isVisibleTo(types));
}

TEST_F(WindowTest, AnyOtherSheetShowsItsMainGridAndLeavesTheSecondHidden)
{
    FrmChild* sheet = open(150);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->grdForm().visible());
    EXPECT_FALSE(sheet->grdToll().visible());
}

TEST_F(WindowTest, HelpOpensThePageOfTheMmc)
{
    FrmChild* sheet = open(4251, 2);
    ASSERT_NE(sheet, nullptr);
    sheet->ExcutetbrChildFunction(SheetButton::Help);
    HelpWindow* help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->currentPage().endsWith(QStringLiteral("/Help_eng/mmc400.html")));
    // The page file covers more than one MMC; the fragment leads to the place of this one.
    EXPECT_EQ(help->browser()->source().fragment(), QStringLiteral("mmc4251"));
    EXPECT_TRUE(help->browser()->toHtml().contains(QStringLiteral("4251")));
    help->close();
}

TEST_F(WindowTest, PrintOpensThePrintWindowOfTheSheetUnlessItsButtonIsOff)
{
    LayoutRow row;
    row.rows = 4;
    FrmChild* sheet = open(150, 1, row);
    ASSERT_NE(sheet, nullptr);
    // Button off, then on, with the same sheet and the same key: the shortcut has to obey the
    // button, and nothing else differs between the two presses.
    sheet->tbrChild().setButtonEnabled(SheetButton::Print, false);
    QTest::keyClick(sheet->formView(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(CurrentPrintWindow(), nullptr);

    sheet->tbrChild().setButtonEnabled(SheetButton::Print, true);
    QTest::keyClick(sheet->formView(), Qt::Key_P, Qt::ControlModifier);
    FrmPrint* print = CurrentPrintWindow();
    ASSERT_NE(print, nullptr);
    EXPECT_EQ(print->mmc(), 150);
    // The recording fill adds no rows, so the four of the layout are what reaches the print grid.
    EXPECT_EQ(print->grdPrint().rows(), 4);
    print->close();
    // No event loop runs here, so a deletion put off by close() is carried out by hand before the
    // fixture is taken down.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(WindowTest, SaveOfMmc990OnlyWritesTheExport)
{
    LayoutRow row;
    row.rows = 3;
    FrmChild* sheet = open(990, 6, row);
    ASSERT_NE(sheet, nullptr);
    // Changed and on line, so that an empty record of saves cannot be put down to a sheet with
    // nothing to save or no connection.
    sheet->setSheetChanged(true);
    gOnLine = true;
    // Forgets the prompts of opening, so that the counts below belong to Save.
    dialogs_.clear();
    sheet->ExcutetbrChildFunction(SheetButton::Save);
    gOnLine = false;
    EXPECT_TRUE(calls_.saved.empty()) << "no table is written";
    EXPECT_EQ(dialogs_.prompts(dialogs::PromptKind::SaveFile).size(), 1) << "the export asks for its file";
    EXPECT_EQ(messagesContaining(QStringLiteral("telephone system")), 0) << "and nothing is sent";
}

TEST_F(WindowTest, ClosingAWindowNeverTakesTheCountBelowZero)
{
    FrmChild* sheet = open(150);
    ASSERT_NE(sheet, nullptr);
    // One window is open but the count says none, so a plain decrement on closing would give -1.
    gOpenSheetCount = 0;
    sheet->unload();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gOpenSheetCount, 0);
}

TEST_F(WindowTest, WithPartialSettingOnTheMmcsOfTheListAskForTheirPortsFirst)
{
    // On just while the MMC is opened; it goes off again before the checks, so closing does not
    // run under it.
    gPortBase = true;
    FrmChild* sheet = open(102);
    gPortBase = false;
    EXPECT_EQ(sheet, nullptr) << "the partial-setting window comes first";
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(SheetText::NothingToChoose).arg(102), LoadTitleString(SheetText::EmptySheetTitle)))
        << "a file without ports offers none";
    EXPECT_EQ(gOpenSheetCount, 0);
}

// A window of the partial-setting family, as the partial-setting window will be.
class SelectPortStandIn : public QWidget, public OpenSheetWindow {
public:
    explicit SelectPortStandIn(int mmc) : mmc_(mmc) { setObjectName(QStringLiteral("frmSelectPort")); }
    QString formName() const override { return QStringLiteral("frmSelectPort"); }
    QString mmcText() const override { return QString::number(mmc_); }
    // Counts the calls, so a test can tell one raise from none or several.
    void bringToFront() override { ++raised; }
    void unload() override { close(); }
    int raised = 0;

private:
    int mmc_;
};

TEST_F(WindowTest, AnOpenPartialSettingWindowOfTheMmcIsOnlyBroughtToTheFront)
{
    setLayout(712, LayoutRow{});
    setList({{150, 1}, {712, 3}});
    auto* area = dynamic_cast<SheetArea*>(sheetWindowHost());
    ASSERT_NE(area, nullptr);
    // Deletes itself on close because of the attribute, so the close() at the end frees it and the
    // pointer must not be used after that.
    auto* ports = new SelectPortStandIn(712);
    ports->setAttribute(Qt::WA_DeleteOnClose);
    // The same object is passed twice, once as the widget and once as the sheet window behind it.
    area->addFamilyWindow(ports, ports);
    // Set by hand, as this window did not come through OpenMmcSheet(); the check for 1 below shows
    // that raising it does not count it again.
    gOpenSheetCount = 1;

    // A position in the list, counted from 0, not an MMC number: 1 is the entry of MMC 712.
    gSelectedMmc = QStringLiteral("1");
    OpenMmcSheet();

    EXPECT_EQ(ports->raised, 1);
    EXPECT_EQ(sheetOf(712), nullptr);
    EXPECT_EQ(gSelectedMmc, QStringLiteral("1")) << "the choice stays";
    EXPECT_EQ(gOpenSheetCount, 1);
    EXPECT_EQ(ActiveSheetWindow(), nullptr) << "a partial-setting window in front is no sheet window";
    ports->close();
}

} // namespace

namespace {

TEST_F(WindowTest, SelectorChoicesReachTheSelectorProcedures)
{
    std::vector<QString> events;
    SheetSelectorHooks& hooks = sheetSelectorHooks();
    // Both hooks write to the local events, so they must be gone when the test returns; TearDown
    // sees to that before another test starts.
    hooks.tenantClick = [&](SheetWindow& w) { events.push_back("tenant " + w.cboTenant().text()); };
    hooks.groupClick = [&](SheetWindow& w) { events.push_back("group " + QString::number(w.cboGroup().listIndex())); };
    LayoutRow row;
    row.selectors = QStringLiteral("11");
    FrmChild* sheet = open(150, 1, row);
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(events.empty()) << "laying the sheet out chooses nothing";
    sheet->cboGroup().addItem(QStringLiteral("A"));
    sheet->cboGroup().addItem(QStringLiteral("B"));
    // Positions start at 0, so choosing 1 gives the tenant with the text 2. The group is set
    // through setListIndex instead, which has to reach its procedure just the same.
    sheet->cboTenant().userSelect(1);
    sheet->cboGroup().setListIndex(1);
    EXPECT_EQ(events, std::vector<QString>({"tenant 2", "group 1"}));
    EXPECT_EQ(ActiveSheetGroupIndex(), 1);
    CloseAllSheets();
    // With no sheet open there is no choice to report, and the index is -1 rather than the last
    // one used.
    EXPECT_EQ(ActiveSheetGroupIndex(), -1);
}

} // namespace
