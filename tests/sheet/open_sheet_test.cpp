// Opening sheet windows: every MMC of the tree, the window limit, reopening, the gates.
#include "core/globals.h"
#include "core/lang.h"
#include "core/ui/busy_box.h"
#include "platform/ui/grid_view.h"
#include "sheet/mmc_entries.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "common/sheet_test_support.h"
#include "sheet_fixture.h"
#include <QMdiSubWindow>
#include <QTest>

using namespace q40;
using namespace q40::test;

namespace {

// Numbers of the text and the title shown when one window too many is asked for.
constexpr int kTooMany = 2320;
constexpr int kTooManyTitle = 2321;

// Holds one MMC more than the ten windows allowed, 150 to 160, so that tests can fill the limit
// and then go past it. The recording handlers write nothing into the grids.
class OpenSheetTest : public SheetFixture {
protected:
    // Eleven MMCs with plain layouts.
    void SetUp() override
    {
        SheetFixture::SetUp();
        std::vector<std::pair<int, int>> list;
        for (int mmc = 150; mmc <= 160; ++mmc) {
            LayoutRow row;
            // Three rows leave data cells below the titles, such as cell 1,1, which the tests
            // edit.
            row.rows = 3;
            setLayout(mmc, row);
            list.emplace_back(mmc, 1);
        }
        setList(list);
        RegisterRecordingGroups(calls_);
    }
    GroupCalls calls_;
};

// Uses the base fixture because it needs the tree as loaded, not the eleven made-up MMCs.
TEST_F(SheetFixture, EveryMmcOfTheTreeOpensWithItsLayout)
{
    loadTreeList();
    ASSERT_GT(gMmcList.size(), 0u);
    const std::vector<MmcListEntry> entries = gMmcList;   // the list outlives no window
    for (const MmcListEntry& entry : entries) {
        // Forgets the messages of the previous MMC, so a missing layout is reported for the MMC
        // that lacks it.
        dialogs_.clear();
        openMmc(entry.mmc_no);
        FrmChild* sheet = sheetOf(entry.mmc_no);
        ASSERT_NE(sheet, nullptr) << "MMC " << entry.mmc_no;
        EXPECT_FALSE(shownText(SheetText::NoLayout, SheetText::NoLayoutTitle)) << "MMC " << entry.mmc_no;
        EXPECT_TRUE(sheet->caption().endsWith(QStringLiteral(" -> ") + entry.text)) << sheet->caption().toStdString();
        // The caption is the group name, an arrow and the item text; one that starts with the
        // arrow has an empty group name.
        EXPECT_FALSE(sheet->caption().startsWith(QStringLiteral(" -> "))) << "group name of MMC " << entry.mmc_no;
        const GridModel& g = sheet->grdForm();
        EXPECT_GT(g.cols(), 0) << "MMC " << entry.mmc_no;
        EXPECT_GT(g.fixedRows() + g.fixedCols(), 0) << "MMC " << entry.mmc_no;
        bool titled = false;
        // One text in row 0 is enough, so the search stops at the first.
        for (int c = 0; c < g.cols() && !titled; ++c)
            titled = !g.textMatrix(0, c).trimmed().isEmpty();
        EXPECT_TRUE(titled) << "MMC " << entry.mmc_no << " has no title in row 0";
        if (sheet->cboTenant().visible()) {
            EXPECT_FALSE(sheet->lblTenant().caption().isEmpty()) << "MMC " << entry.mmc_no;
        }
        if (sheet->cboGroup().visible()) {
            EXPECT_FALSE(sheet->lblGroup().caption().isEmpty()) << "MMC " << entry.mmc_no;
        }
        EXPECT_EQ(gOpenSheetCount, 1);
        // Closing each sheet before the next one keeps the count at 1 and the loop clear of the
        // window limit, however long the tree is.
        CloseAllSheets();
        EXPECT_EQ(sheetOf(entry.mmc_no), nullptr) << "MMC " << entry.mmc_no << " stayed open";
    }
}

TEST_F(OpenSheetTest, TheWindowShowsItsMmcCaptionAndFields)
{
    // The titles have to be in the table before the sheet opens, because they are read while it is
    // laid out.
    setTexts(152, {{0, "Port"}, {1, "Station"}, {2, "Mode"}});
    openMmc(152);
    FrmChild* sheet = activeSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->txtMmc().text(), "152");
    EXPECT_EQ(sheet->txtMmcGo().text(), "152");
    EXPECT_EQ(sheet->txtTemp().text(), "152");
    EXPECT_EQ(sheet->caption(), LoadTitleString(6002) + " -> 152 Test item 152");
    EXPECT_EQ(sheet->frameWidget()->windowTitle(), sheet->caption());
    EXPECT_EQ(sheet->lblIndex1().caption(), "0");
    EXPECT_EQ(sheet->lblIndex2().caption(), "0");
    EXPECT_EQ(sheet->grdForm().textMatrix(0, 1), "Station");
    EXPECT_TRUE(sheet->formView()->isVisibleTo(sheet));
    // gActiveSheet points to the SheetSurface part of the window, so the window is converted to
    // that type before the comparison.
    EXPECT_EQ(gActiveSheet, static_cast<SheetSurface*>(sheet));
    EXPECT_TRUE(gSelectedMmc.isEmpty());
    EXPECT_EQ(gOpenSheetCount, 1);
}

TEST_F(OpenSheetTest, TheEleventhWindowIsRefused)
{
    // Opens 150 to 159, exactly ten, which leaves 160 as the one too many.
    for (int mmc = 150; mmc < 160; ++mmc)
        openMmc(mmc);
    ASSERT_EQ(gOpenSheetCount, 10);
    ASSERT_EQ(openSheets().size(), 10u);

    openMmc(160);

    EXPECT_TRUE(shownText(kTooMany, kTooManyTitle));
    EXPECT_EQ(sheetOf(160), nullptr);
    EXPECT_EQ(gOpenSheetCount, 10);
    // The pending choice is cleared on a refusal as well, just as after a successful opening.
    EXPECT_TRUE(gSelectedMmc.isEmpty());

    // The refusal of 160 would otherwise still be found by the check that follows.
    dialogs_.clear();
    openMmc(153);   // one of the ten: its window is closed first, which makes room
    EXPECT_FALSE(shownText(kTooMany, kTooManyTitle));
    EXPECT_EQ(gOpenSheetCount, 10);
    EXPECT_EQ(activeSheet(), sheetOf(153));
}

TEST_F(OpenSheetTest, ReopeningAnOpenMmcReplacesItsWindow)
{
    openMmc(151);
    FrmChild* first = sheetOf(151);
    ASSERT_NE(first, nullptr);
    // A QPointer turns null when its object is destroyed. Comparing plain addresses would prove
    // nothing, as the new window may get the old one's address.
    QPointer<FrmChild> firstWindow = first;
    // Puts another sheet in front, so the reopening has to find 151 behind it and bring the new
    // window forward.
    openMmc(152);

    openMmc(151);

    EXPECT_TRUE(firstWindow.isNull()) << "the old window is gone";
    ASSERT_NE(sheetOf(151), nullptr);
    EXPECT_EQ(openSheets().size(), 2u);
    EXPECT_EQ(gOpenSheetCount, 2);
    EXPECT_EQ(activeSheet(), sheetOf(151));
    EXPECT_TRUE(dialogs_.prompts().isEmpty()) << "nothing was changed, so nothing is asked";
}

TEST_F(OpenSheetTest, ReopeningASheetWithUnsavedEditsAsksFirst)
{
    openMmc(151);
    QPointer<FrmChild> first = sheetOf(151);
    // The flag is what triggers the question; the text in the cell shows afterwards whether the
    // grid was really built anew.
    first->setSheetChanged(true);
    first->grdForm().setTextMatrix(1, 1, "edited");

    // The answer is queued beforehand because the question is asked and answered inside openMmc.
    dialogs_.queueMessage(dialogs::MsgResult::No);
    openMmc(151);

    EXPECT_TRUE(shownText(SheetText::SaveQuestion, SheetText::SaveQuestionTitle));
    EXPECT_TRUE(first.isNull()) << "No discards the edits and reopens";
    ASSERT_NE(sheetOf(151), nullptr);
    EXPECT_EQ(sheetOf(151)->grdForm().textMatrix(1, 1), "");
}

TEST_F(OpenSheetTest, ReopeningKeepsTheWindowWhenTheSaveItAskedForFails)
{
    // Replaces the recording handlers of the fixture with a save that fails, and must do so before
    // the sheet is asked to save.
    RegisterSheetGroup(SheetGroup::G100, {[](SheetSurface&, int, int, int) {},
                                          [](SheetSurface&, int, int, int) { return false; }});
    openMmc(151);
    QPointer<FrmChild> first = sheetOf(151);
    first->setSheetChanged(true);

    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    openMmc(151);

    EXPECT_TRUE(shownText(SheetText::SaveFailed, SheetText::SaveFailedTitle));
    // A Yes whose save fails stops the reopening: the old window, its change mark and the count of
    // one stay, and only the pending choice is dropped.
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->sheetChanged());
    EXPECT_EQ(openSheets().size(), 1u);
    EXPECT_TRUE(gSelectedMmc.isEmpty());
}

TEST_F(OpenSheetTest, OpeningAnotherMmcAsksAboutTheSheetInFrontAndNoKeepsItsEdits)
{
    openMmc(151);
    FrmChild* first = sheetOf(151);
    first->setSheetChanged(true);

    dialogs_.queueMessage(dialogs::MsgResult::No);
    openMmc(152);

    EXPECT_TRUE(shownText(SheetText::SaveQuestion, SheetText::SaveQuestionTitle));
    // The same answer No that drops the edits when a sheet is reopened drops nothing here, because
    // this window is not closed.
    EXPECT_TRUE(first->sheetChanged()) << "the window stays open with its edits";
    EXPECT_FALSE(sheetOf(152)->sheetChanged());
    EXPECT_FALSE(gSheetChanged) << "the flag of the sheet in front";
}

// One refusal: setOptions turns the options that allow everything into those that refuse this MMC,
// and text1 and text2 are the two lines of the message expected.
struct GateCase {
    int mmc;
    int group;
    std::function<void()> setOptions;
    int text1;
    int text2;
};

TEST_F(SheetFixture, GatesRefuseInTheirOrderWithTheirTexts)
{
    // MMC 847 comes twice to fix the order of the checks: with option 33 off and wireless mode 2
    // the texts of option 33 appear, and with wireless mode 2 alone its own texts.
    const GateCase cases[] = {
        {701, 7, [] { gOptOn5 = false; }, 2322, 2323},
        {845, 3, [] { gOptOn33 = false; }, 2325, 2326},
        {847, 3, [] { gOptOn33 = false; gWirelessMode = 2; }, 2325, 2326},   // option 33 comes first
        {746, 5, [] { gOptOn39 = true; }, 2332, 2333},
        {748, 5, [] { gOptOn39 = true; }, 2332, 2333},
        {847, 3, [] { gWirelessMode = 2; }, 2327, 2328},
    };
    for (const GateCase& c : cases) {
        setList({{c.mmc, c.group}});
        setLayout(c.mmc, LayoutRow{});
        // Each pass starts from options that refuse nothing, since the globals keep what the case
        // before has set. The case's own change must therefore follow these lines.
        gOptOn5 = true;
        gOptOn33 = true;
        gOptOn39 = false;
        gWirelessMode = 0;
        c.setOptions();
        dialogs_.clear();
        openMmc(c.mmc);
        EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(c.text1) + "\r\n" + LoadTitleString(c.text2), LoadTitleString(112)))
            << "MMC " << c.mmc;
        EXPECT_EQ(sheetOf(c.mmc), nullptr);
        EXPECT_TRUE(gSelectedMmc.isEmpty());
    }
    // With the options on, the same MMCs open.
    gOptOn5 = true;
    gOptOn33 = true;
    gOptOn39 = false;
    gWirelessMode = 0;
    // No layout has to be written again: the row made for 746 in the loop is still there, so the
    // options alone decide.
    setList({{746, 5}});
    openMmc(746);
    EXPECT_NE(sheetOf(746), nullptr);
}

TEST_F(OpenSheetTest, CloseAllSheetsClosesEveryWindowWithoutAsking)
{
    openMmc(150);
    openMmc(151);
    // A changed sheet is what would bring up a question; the empty list of prompts below shows
    // that closing all sheets skips it.
    sheetOf(150)->setSheetChanged(true);
    CloseAllSheets();
    // Delivers the pending deletions, so the checks see the state after the windows are really
    // gone.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(openSheets().empty());
    EXPECT_EQ(gOpenSheetCount, 0);
    EXPECT_TRUE(dialogs_.prompts().isEmpty());
    EXPECT_EQ(gActiveSheet, nullptr) << "no pointer to a closed window is left";
}

TEST_F(OpenSheetTest, SaveChangedSheetsFirstAsksForEachChangedSheet)
{
    RegisterSheetGroup(SheetGroup::G100, {[](SheetSurface&, int, int, int) {},
                                          [](SheetSurface&, int, int, int) { return true; }});
    openMmc(150);
    openMmc(151);
    openMmc(152);
    sheetOf(150)->setSheetChanged(true);
    sheetOf(152)->setSheetChanged(true);
    // Answers are used up in the order of the questions: Yes goes to 150 and No to 152. 151 is
    // unchanged and gets no question, hence two prompts for three sheets.
    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    dialogs_.queueMessage(dialogs::MsgResult::No);

    // A No is not a cancel: the call still returns true, with 152 left unsaved.
    EXPECT_TRUE(SaveChangedSheetsFirst());

    EXPECT_EQ(dialogs_.prompts().size(), 2);
    EXPECT_FALSE(sheetOf(150)->sheetChanged()) << "saved";
    EXPECT_TRUE(sheetOf(152)->sheetChanged()) << "not saved; closing it will drop the edits";
}

TEST_F(OpenSheetTest, ClosingAWindowBringsThePreviousOneToTheFront)
{
    openMmc(150);
    openMmc(151);
    ASSERT_EQ(activeSheet(), sheetOf(151));
    CloseSheet(*sheetOf(151));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(activeSheet(), sheetOf(150));
    EXPECT_EQ(gActiveSheet, static_cast<SheetSurface*>(sheetOf(150)));
    EXPECT_EQ(gOpenSheetCount, 1);
}

// The program's own sheets, each filled with one row so that Save is offered, opened as the
// tree opens them while the busy box shows: a window of its own that is the active window while
// the new sheet is shown. When the main window is active again, the keyboard focus goes back to
// the control that had it last, and the document area puts the sheet that holds it in front.
class FrontSheetTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        loadTreeList();
        // The pairs tested below come from several groups, so all of these get the same handlers:
        // one row under the titles, and a save that only notes its MMC.
        for (SheetGroup group : {SheetGroup::G100, SheetGroup::G300, SheetGroup::G400, SheetGroup::G740,
                                 SheetGroup::G800, SheetGroup::G820, SheetGroup::G840, SheetGroup::G860}) {
            RegisterSheetGroup(group, {[](SheetSurface& sheet, int, int, int) {
                                           sheet.grdForm().setRows(sheet.grdForm().fixedRows() + 1);
                                       },
                                       [this](SheetSurface&, int mmc, int, int) {
                                           saved_.push_back(mmc);
                                           return true;
                                       }});
        }
        busyBox_ = std::make_unique<frmDispMsg>(area_.get());
        activateMainWindow();
    }
    void TearDown() override
    {
        // The busy box was built on area_, so it goes first, while area_ still exists.
        busyBox_.reset();
        SheetFixture::TearDown();
    }
    // As the desktop does when the busy box has gone.
    void activateMainWindow()
    {
        area_->activateWindow();
        // An inactive window has no keyboard focus to hand back, so the wait must succeed first;
        // SettleEvents then lets the events that follow activation run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(area_.get()));
        SettleEvents();
    }

    std::unique_ptr<frmDispMsg> busyBox_;
    std::vector<int> saved_;
};

TEST_F(FrontSheetTest, ASheetOpenedOverAnotherIsInFrontAndCtrlSSavesIt)
{
    // A sheet with a tenant selector first, then one without (and the other way round).
    const std::pair<int, int> cases[] = {{300, 806}, {104, 801}, {404, 805}, {740, 820}, {300, 830}, {104, 845}, {404, 860}, {806, 300}};
    for (const auto& [first, second] : cases) {
        // The first sheet must have held the focus for the test to mean anything: when the main
        // window becomes active again after the second opening, a returning focus could pull the
        // first sheet back in front.
        openMmc(first);
        activateMainWindow();
        openMmc(second);
        activateMainWindow();
        FrmChild* opened = sheetOf(second);
        ASSERT_NE(opened, nullptr) << second;
        EXPECT_EQ(area_->activeSubWindow(), opened->frameWidget()) << first << " then " << second;
        EXPECT_EQ(activeSheet(), opened) << first << " then " << second;
        EXPECT_EQ(gActiveSheet, static_cast<SheetSurface*>(opened)) << first << " then " << second;

        // Drops anything noted so far, so that the list holds only what the key press saves.
        saved_.clear();
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        // The key goes to whatever control has the focus, as from a real keyboard, not to the
        // expected sheet. For the pair 300 and 806, a focus left in the first sheet would note 300
        // instead of 806.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(saved_, std::vector<int>{second}) << "Ctrl+S after " << first << " then " << second;
        // Several MMCs, such as 300 and 404, occur in more than one pair, so each pair has to
        // start with no sheet open.
        CloseAllSheets();
        SettleEvents();
    }
}

} // namespace
