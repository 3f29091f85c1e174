// The sheet window's commands through the real window: Close, the close box, shortcuts,
// Reload, Previous and Next, the mouse wheel, and the per-window changed flags.
#include "core/globals.h"
#include "core/lang.h"
#include "shell/command_line.h"
#include "platform/ui/combo_view.h"
#include "platform/ui/grid_view.h"
#include "sheet/mmc_entries.h"
#include "sheet/mouse_wheel.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_messages.h"
#include "sheet/ui/sheet_toolbar.h"
#include "sheet_fixture.h"
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <QWheelEvent>

using namespace q40;
using namespace q40::test;

namespace {

// Drives a sheet window's commands through the real window and checks what the user would notice:
// prompts, saves, enabled buttons, the current grid row and which sheets are open. The setup gives
// group G100 a fill with numbered rows and a save that notes its MMC. A test then lists its MMCs,
// opens one, queues the answer to a coming question, and runs a command through a button index, a
// key or a wheel event. The flags for the link, the wheel and the changes are globals, so the
// order in which a test sets them and opens sheets matters.
class CommandsTest : public SheetFixture {
protected:
    void SetUp() override
    {
        SheetFixture::SetUp();
        RegisterSheetGroup(SheetGroup::G100,
                           {[](SheetSurface& sheet, int, int, int) {
                                GridModel& g = sheet.grdForm();
                                // The 100 data rows under the fixed ones keep the sheet from
                                // counting as empty, and give the wheel test a row 15 to move to.
                                g.setRows(g.fixedRows() + 100);
                                for (int r = g.fixedRows(); r < g.rows(); ++r)
                                    g.setTextMatrix(r, 0, QString::number(r));
                            },
                            [this](SheetSurface&, int mmc, int, int) {
                                // Each save adds one entry, so comparing the whole vector shows
                                // both which MMC was saved and how often. Returning true reports
                                // success, which lets a Close go on.
                                saves_.push_back(mmc);
                                return true;
                            }});
        // Tests that open an MMC other than these three must write its layout themselves before
        // they open it.
        for (int mmc : {150, 151, 152})
            setLayout(mmc, LayoutRow{});
    }
    std::vector<int> saves_;
};

TEST_F(CommandsTest, CloseAsksOnlyWhenTheSheetHasChanged)
{
    setList({{150, 1}});
    openMmc(150);
    // A QPointer turns null when the window is destroyed, so the test can ask whether it is gone.
    // A plain pointer would dangle.
    QPointer<FrmChild> sheet = activeSheet();
    ASSERT_TRUE(sheet);
    sheet->ExcutetbrChildFunction(SheetButton::Close);
    // Qt destroys an object released with deleteLater when its DeferredDelete event is delivered.
    // No event loop runs between these lines, so the event is sent by hand before the pointer is
    // checked.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(dialogs_.prompts().isEmpty());
    EXPECT_EQ(gOpenSheetCount, 0);
}

TEST_F(CommandsTest, CloseWithNoDiscardsTheEditsAndCloses)
{
    setList({{150, 1}});
    openMmc(150);
    QPointer<FrmChild> sheet = activeSheet();
    sheet->setSheetChanged(true);
    // The question is asked inside the command call, so its answer has to be queued beforehand.
    dialogs_.queueMessage(dialogs::MsgResult::No);
    sheet->ExcutetbrChildFunction(SheetButton::Close);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shownText(SheetText::SaveQuestion, SheetText::SaveQuestionTitle));
    EXPECT_TRUE(sheet.isNull());
    EXPECT_TRUE(saves_.empty());
}

TEST_F(CommandsTest, CloseWithYesSavesFirst)
{
    setList({{150, 1}});
    openMmc(150);
    QPointer<FrmChild> sheet = activeSheet();
    sheet->setSheetChanged(true);
    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    sheet->ExcutetbrChildFunction(SheetButton::Close);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Yes runs the save procedure once. It returns true, so the close goes on and the window is
    // gone on the next check.
    EXPECT_EQ(saves_, std::vector<int>{150});
    EXPECT_TRUE(sheet.isNull());
}

// Calls ConfirmSheetClose directly, which leaves the window open, so the same sheet can be asked
// about twice: off-line without a prompt, on-line with one. In both cases true means that the
// close may go on.
TEST_F(CommandsTest, OnLineCloseAsksAlsoWhenASelectorSaveStillOwesTheSend)
{
    setList({{150, 1}});
    openMmc(150);
    FrmChild* sheet = activeSheet();
    sheet->setSendOwed(true);
    gOnLine = false;
    EXPECT_TRUE(ConfirmSheetClose(*sheet));
    EXPECT_TRUE(dialogs_.prompts().isEmpty()) << "off-line nothing is owed to the system";
    // Set again so that the on-line half does not depend on what the first confirmation did with
    // the flag.
    sheet->setSendOwed(true);
    gOnLine = true;
    dialogs_.queueMessage(dialogs::MsgResult::No);
    EXPECT_TRUE(ConfirmSheetClose(*sheet));
    // The changes are saved already: the question says that only their send is owed.
    EXPECT_FALSE(shownText(SheetText::SaveQuestion, SheetText::SaveQuestionTitle));
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(SheetText::UnsentQuestion).arg(150) + "\n\n"
                                          + LoadTitleString(SheetText::UnsentYesNo),
                                      LoadTitleString(SheetText::NotSentTitle)));
    gOnLine = false;
}

TEST_F(CommandsTest, TheCloseBoxAsksTooAndYesWithAFailedSaveKeepsTheWindow)
{
    // Registers G100 a second time, over the setup's procedures, with a save that returns false.
    // The sheet still gets five rows, so there is something to edit and to lose.
    RegisterSheetGroup(SheetGroup::G100, {[](SheetSurface& sheet, int, int, int) { sheet.grdForm().setRows(5); },
                                          [](SheetSurface&, int, int, int) { return false; }});
    setList({{150, 1}});
    openMmc(150);
    QPointer<FrmChild> sheet = activeSheet();
    sheet->setSheetChanged(true);

    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    // Closes the frame widget as the user's close box does, without going through the toolbar
    // command. The question has to come on this path too.
    sheet->frameWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(sheet.isNull()) << "the save failed: the edits stay";
    EXPECT_TRUE(shownText(SheetText::SaveFailed, SheetText::SaveFailedTitle));
    EXPECT_EQ(gOpenSheetCount, 1);

    // No gives up the edits without trying the save again, so a sheet whose save keeps failing can
    // still be closed.
    dialogs_.queueMessage(dialogs::MsgResult::No);
    sheet->frameWidget()->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(sheet.isNull());
    EXPECT_EQ(gOpenSheetCount, 0);
}

TEST_F(CommandsTest, CtrlSOnADisabledSaveDoesNothingAndOnAnEnabledOneSaves)
{
    setList({{150, 1}});
    openMmc(150);
    FrmChild* sheet = activeSheet();
    sheet->setSheetChanged(true);
    sheet->formView()->setFocus();

    sheet->tbrChild().setButtonEnabled(SheetButton::Save, false);
    // With the button disabled, the shortcut must be refused as well. The changed flag staying set
    // shows that nothing took the edits for saved.
    QTest::keyClick(sheet->formView(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(saves_.empty());
    EXPECT_TRUE(sheet->sheetChanged());
    EXPECT_FALSE(sheet->toolbar()->button(SheetButton::Save)->isEnabled());

    sheet->tbrChild().setButtonEnabled(SheetButton::Save, true);
    QTest::keyClick(sheet->formView(), Qt::Key_S, Qt::ControlModifier);
    // A key handled both by the grid and by the toolbar action would leave {150, 150} here and
    // fail the comparison.
    EXPECT_EQ(saves_, std::vector<int>{150}) << "one key, one save";
    EXPECT_FALSE(sheet->sheetChanged());
}

TEST_F(CommandsTest, TheToolbarHasTwelveButtonsWithTooltipsFromTheirTags)
{
    setList({{150, 1}});
    openMmc(150);
    SheetToolbar* toolbar = activeSheet()->toolbar();
    int buttons = 0;
    // Button indexes start at 1. An index that holds a separator gives null from button() and is
    // not counted, so of the 20 actions 12 are buttons and 8 are not.
    for (int index = 1; index <= SheetButton::Count; ++index) {
        if (QAction* a = toolbar->button(index)) {
            ++buttons;
            EXPECT_EQ(a->toolTip(), LoadTitleString(SheetToolbar::tooltipText(index)));
            EXPECT_FALSE(a->toolTip().isEmpty());
            EXPECT_TRUE(a->text().isEmpty());
            EXPECT_FALSE(a->icon().isNull());
        }
    }
    EXPECT_EQ(buttons, 12);
    EXPECT_EQ(toolbar->actions().size(), 20) << "buttons and separators at their indexes";
}

// One MMC with the buttons that must be off after its fill. A button that is not named in the list
// must be on, so the empty list of MMC 102 expects a full toolbar.
struct DisabledCase {
    int mmc;
    std::vector<int> off;
};

TEST_F(CommandsTest, ButtonsAreDisabledByMmcAfterTheFill)
{
    const DisabledCase cases[] = {
        {101, {SheetButton::Print}},
        {108, {SheetButton::Save, SheetButton::Cut, SheetButton::Copy, SheetButton::Paste, SheetButton::Repeat}},
        {315, {SheetButton::Save, SheetButton::Print}},
        {889, {SheetButton::Cut, SheetButton::Copy, SheetButton::Paste, SheetButton::Repeat}},
        {102, {}},
    };
    GroupCalls calls;
    RegisterRecordingGroups(calls);   // the fills keep the rows of the layout
    for (const DisabledCase& c : cases) {
        LayoutRow row;
        // The recording fills leave the layout's rows alone. With four rows the sheet has data,
        // otherwise the empty-sheet rule would turn off Save and Print and hide what the MMC
        // itself decides.
        row.rows = 4;
        setLayout(c.mmc, row);
        setList({{c.mmc, 1}});
        openMmc(c.mmc);
        FrmChild* sheet = sheetOf(c.mmc);
        ASSERT_NE(sheet, nullptr);
        for (int index = 1; index <= SheetButton::Count; ++index) {
            const bool off = std::find(c.off.begin(), c.off.end(), index) != c.off.end();
            EXPECT_EQ(sheet->tbrChild().buttonEnabled(index), !off) << "MMC " << c.mmc << " button " << index;
        }
        CloseAllSheets();
    }
}

TEST_F(CommandsTest, TheHintLineShowsForItsMmcsOnly)
{
    for (int mmc : {724, 150}) {
        setLayout(mmc, LayoutRow{});
        setList({{mmc, 1}});
        openMmc(mmc);
        FrmChild* sheet = sheetOf(mmc);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->lblInfo().visible(), mmc == 724);
        if (mmc == 724) {
            EXPECT_EQ(sheet->lblInfo().caption(), LoadTitleString(9408));
        }
        CloseAllSheets();
    }
}

TEST_F(CommandsTest, ReloadOpensTheMmcAnewAnd7091Reopens709)
{
    setLayout(709, LayoutRow{});
    setList({{150, 1}, {709, 5}});
    openMmc(709);
    QPointer<FrmChild> first = activeSheet();
    // Writing 7091 into the MMC field puts the window in the state of that page without opening
    // it. Only 709 is in the list, so Reload has to lead back to 709.
    first->txtMmc().setText("7091");   // the sub-item page of MMC 709
    first->ExcutetbrChildFunction(SheetButton::Reload);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    ASSERT_NE(activeSheet(), nullptr);
    EXPECT_EQ(activeSheet()->txtMmc().text(), "709");
    // The count stays at 1 because Reload replaces the window. The old one was destroyed and the
    // new one took its place.
    EXPECT_EQ(gOpenSheetCount, 1);
}

// Gives the tests a list of five MMCs with mixed groups. Off-line, 150 and 152 are the entries
// that Next and Previous can reach; on-line, 151, 153 and 154 count as well.
class PrevNextTest : public CommandsTest {
protected:
    void SetUp() override
    {
        CommandsTest::SetUp();
        // Off-line, groups 6 and 8 are passed over.
        const std::vector<std::pair<int, int>> list = {{150, 1}, {151, 6}, {152, 1}, {153, 8}, {154, 6}};
        for (const auto& [mmc, group] : list)
            setLayout(mmc, LayoutRow{});
        setList(list);
    }
    void press(int button)
    {
        // The command goes to whichever sheet is in front at that moment, so a test that presses
        // twice acts on the sheet the first press brought up.
        activeSheet()->ExcutetbrChildFunction(button);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString endMessage(int mmc, int text) const
    {
        // The message is put together from a common opening text, the MMC number and a closing
        // text, which differs between the two ends of the list.
        return LoadTitleString(2016) + QString::number(mmc) + LoadTitleString(text);
    }
};

TEST_F(PrevNextTest, PreviousOnTheFirstEntryShowsItsMessageAndOpensNothing)
{
    for (bool online : {false, true}) {
        openMmc(150);
        // Switched on after the sheet is open, since opening on-line would first try to fetch the
        // MMC over the link.
        gOnLine = online;
        dialogs_.clear();
        press(SheetButton::Previous);
        EXPECT_TRUE(dialogs_.shownMessage(endMessage(150, 2017), LoadTitleString(2018))) << online;
        EXPECT_EQ(openSheets().size(), 1u);
        EXPECT_TRUE(gSelectedMmc.isEmpty());
        gOnLine = false;
        CloseAllSheets();
    }
}

TEST_F(PrevNextTest, OffLineNextAndPreviousPassOverTheOnLineAndDataGroups)
{
    openMmc(150);
    press(SheetButton::Next);
    // The next entry, 151, is in group 6 and is passed over, so one press goes from 150 to 152.
    EXPECT_EQ(activeSheet()->txtMmc().number(), 152);
    EXPECT_NE(sheetOf(150), nullptr) << "the sheet that was in front stays open";

    dialogs_.clear();
    press(SheetButton::Next);   // only 153 (group 8) and 154 (group 6) follow
    EXPECT_TRUE(dialogs_.shownMessage(endMessage(152, 2019), LoadTitleString(2020)));
    EXPECT_EQ(openSheets().size(), 2u);

    CloseAllSheets();
    openMmc(152);
    press(SheetButton::Previous);
    EXPECT_EQ(activeSheet()->txtMmc().number(), 150);
}

TEST_F(PrevNextTest, OnLineEveryEntryCountsAndTheLastEndsNext)
{
    // On-line a sheet opens after the link fetched its MMC; with no system to answer, the fetch
    // fails with the link's message, which shows that Next chose an entry, not the end of the list.
    const QString fetchFailed = LoadTitleString(2309);
    openMmc(150);
    gOnLine = true;
    press(SheetButton::Next);
    EXPECT_TRUE(dialogs_.shownMessage(fetchFailed, LoadTitleString(2308)));
    EXPECT_FALSE(dialogs_.shownMessage(endMessage(150, 2019), LoadTitleString(2020)));
    gOnLine = false;
    CloseAllSheets();
    openMmc(154);
    gOnLine = true;
    // Removes the fetch message of the first half, which would otherwise spoil the count of zero
    // below.
    dialogs_.clear();
    press(SheetButton::Next);
    EXPECT_TRUE(dialogs_.shownMessage(endMessage(154, 2019), LoadTitleString(2020)));
    EXPECT_EQ(messagesContaining(fetchFailed), 0);
    gOnLine = false;
}

// No means different things to the two commands. On Next it puts off the decision and the edits
// stay marked; on Close it gives them up, so the question must come a second time.
TEST_F(PrevNextTest, NoToTheSaveQuestionKeepsTheEditsMarkedSoCloseAsksLater)
{
    openMmc(150);
    FrmChild* first = activeSheet();
    first->setSheetChanged(true);
    dialogs_.queueMessage(dialogs::MsgResult::No);
    press(SheetButton::Next);
    EXPECT_TRUE(first->sheetChanged());
    EXPECT_TRUE(saves_.empty());

    first->bringToFront();
    // Forgets the question that Next asked, so the check after Close can be met only by a new one.
    dialogs_.clear();
    dialogs_.queueMessage(dialogs::MsgResult::No);
    first->ExcutetbrChildFunction(SheetButton::Close);
    EXPECT_TRUE(shownText(SheetText::SaveQuestion, SheetText::SaveQuestionTitle));
}

// The global flag stands for the sheet in front, while each window keeps its own value. Opening or
// raising a sheet must store the value of the one that leaves and load that of the one that
// arrives.
TEST_F(CommandsTest, EachWindowKeepsItsOwnChangedFlag)
{
    setList({{150, 1}, {151, 1}});
    openMmc(150);
    FrmChild* a = activeSheet();
    gSheetChanged = true;   // an edit in the sheet in front
    // Opening 151 leaves the changed sheet 150, which raises the save question. No keeps its edits
    // marked for the checks below.
    dialogs_.queueMessage(dialogs::MsgResult::No);
    openMmc(151);
    FrmChild* b = activeSheet();
    ASSERT_NE(a, b);
    EXPECT_FALSE(gSheetChanged) << "the sheet in front now is the new one";
    gSheetChanged = true;
    b->ExcutetbrChildFunction(SheetButton::Save);
    EXPECT_FALSE(b->sheetChanged());
    EXPECT_TRUE(a->sheetChanged()) << "saving one sheet leaves another's edits marked";
    a->bringToFront();
    EXPECT_TRUE(gSheetChanged);
}

TEST(WheelTest, TenRowsAStepWithinTheGrid)
{
    struct Case {
        int from;
        int delta;
        int to;
    };
    // A step is 10 rows, held between the first data row and the last row. From 5 upward gives -5,
    // held to 1; from 95 downward gives 105, held to 99. A delta of 0 counts as downward, so 80
    // becomes 90.
    const Case cases[] = {{5, 120, 1}, {12, 120, 2}, {11, 120, 1}, {95, -120, 99}, {80, -120, 90}, {80, 0, 90}};
    for (const Case& c : cases) {
        GridModel g;
        g.setCols(2);
        g.setRows(100);
        g.setFixedRows(1);
        g.setRow(c.from);
        ScrollSheetByWheel(g, c.delta);
        EXPECT_EQ(g.row(), c.to) << "from " << c.from << " delta " << c.delta;
        EXPECT_TRUE(g.rowIsVisible(c.to));
    }
}

TEST(WheelTest, ARowAlreadyInViewDoesNotScroll)
{
    GridModel g;
    g.setCols(2);
    g.setRows(100);
    g.setFixedRows(1);
    g.setTopRow(1);
    g.setRow(2);
    ScrollSheetByWheel(g, -120);
    EXPECT_EQ(g.row(), 12);
    // Row 12 is already in view when row 1 is on top, so the current row changes while the top row
    // stays where it was.
    EXPECT_EQ(g.topRow(), 1);
}

TEST_F(CommandsTest, TheWheelOverTheSheetMovesTheMainGridOnly)
{
    setList({{150, 1}});
    openMmc(150);
    FrmChild* sheet = activeSheet();
    sheet->grdForm().setRow(5);
    const QPoint at = sheet->formView()->viewport()->rect().center();
    // The -120 is the angle delta and the pixel delta is left empty. One such step downward takes
    // the main grid from row 5 to row 15.
    QWheelEvent turn(at, sheet->formView()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(sheet->formView()->viewport(), &turn);
    EXPECT_EQ(sheet->grdForm().row(), 15);

    gWheelDisabled = true;
    QWheelEvent again(at, sheet->formView()->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(sheet->formView()->viewport(), &again);
    EXPECT_EQ(sheet->grdForm().row(), 15) << "the switch leaves the wheel to the grid";
}

TEST_F(CommandsTest, OpeningASheetEmptiesTheClipboard)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
    setList({{150, 1}});
    openMmc(150);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

TEST_F(CommandsTest, ClipboardCommandsNeedAGridWithTheFocus)
{
    std::vector<std::pair<int, GridModel*>> runs;
    // Puts a recorder in place of the procedure that carries out grid commands, so runs lists
    // which commands got that far and with which grid.
    SetGridCommandProc([&](SheetWindow&, int index, GridModel* grid) { runs.emplace_back(index, grid); });
    LayoutRow withTenants;
    withTenants.selectors = QStringLiteral("10");
    setLayout(150, withTenants);
    setList({{150, 1}});
    openMmc(150);
    FrmChild* sheet = activeSheet();
    sheet->tenantView()->setFocus();
    // If the selector did not really have the focus, the test would prove nothing about Copy, so
    // it stops here.
    ASSERT_TRUE(sheet->tenantView()->hasFocus());
    sheet->ExcutetbrChildFunction(SheetButton::Copy);
    sheet->ExcutetbrChildFunction(SheetButton::Find);
    ASSERT_EQ(runs.size(), 1u) << "Copy needs a grid; Find does not";
    EXPECT_EQ(runs[0].first, SheetButton::Find);
}

} // namespace

namespace {

// The editing rules see the grid events of the real window in their order, with the sheet and
// the grid they came from.
TEST_F(CommandsTest, TypingIntoACellRunsTheEditHooksInOrder)
{
    setList({{150, 1}});
    openMmc(150);
    FrmChild* sheet = activeSheet();
    QStringList events;
    SheetEditHooks& hooks = sheetEditHooks();
    hooks.enterCell = [&](SheetSurface& s, GridModel& g) {
        EXPECT_EQ(&s, static_cast<SheetSurface*>(sheet));
        events << QStringLiteral("enter %1,%2").arg(g.row()).arg(g.col());
        // Data cells are opened for editing on entry and fixed cells are closed. This has to
        // happen before the first key, which starts the edit.
        g.setEditable(g.row() >= g.fixedRows() && g.col() >= g.fixedCols() ? 2 : 0);
    };
    hooks.beforeEdit = [&](SheetSurface&, GridModel& g, int row, int col, bool&) {
        EXPECT_EQ(&g, &sheet->grdForm());
        events << QStringLiteral("before %1,%2").arg(row).arg(col);
    };
    hooks.keyPressEdit = [&](SheetSurface&, GridModel&, int, int, int& key) {
        events << QStringLiteral("key %1").arg(key);
        // The key comes by reference, so setting it to 0 swallows it. That is how typing 4x2
        // leaves 42 in the cell.
        if (key == 'x')
            key = 0;   // a refused key
    };
    hooks.afterEdit = [&](SheetSurface& s, GridModel& g, int row, int col) {
        events << QStringLiteral("after %1,%2 %3").arg(row).arg(col).arg(g.textMatrix(row, col));
        s.setSheetChanged(true);
    };
    sheet->formView()->setFocus();
    sheet->grdForm().select(3, 2);
    QTest::keyClicks(sheet->formView(), QStringLiteral("4x2"));
    // Sent to whatever has the focus, since typing may have moved it from the grid view to an edit
    // field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    // The numbers are character codes: 52 is 4, 120 is x, 50 is 2 and 13 is Return. The before
    // event precedes the first key, and the refused x is still reported.
    EXPECT_EQ(events, QStringList({"enter 3,2", "before 3,2", "key 52", "key 120", "key 50", "key 13",
                                   "after 3,2 42"}));
    EXPECT_TRUE(gSheetChanged);

    // Paste and Repeat run the same rules through the window's public operations.
    events.clear();
    // No editor is open here, so the hook reads the cell as it stands. The fill wrote column 0
    // only, so the text after the blank is empty.
    sheet->grdForm_AfterEdit(4, 2);
    EXPECT_EQ(events, QStringList({"after 4,2 "}));
}

} // namespace
