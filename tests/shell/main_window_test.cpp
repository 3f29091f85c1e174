// The main window's load, tree pane, tree events and exit question.
#include "core/program_state.h"
#include "platform/clock.h"
#include "platform/grid/grid_types.h"
#include "core/mmc_list.h"
#include "shell/ui/tree_pane.h"
#include "shell_fixture.h"
#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

using namespace q40;

namespace {

// Checks the main window from load to exit: its texts and tool buttons, the width and layout of
// the tree pane, the choice of a node, and a close that is refused or goes through. Handlers are
// called directly or reached through Qt events, and their effect is read from shared globals such
// as gSelectedMmc, gOnLine and gDbSheetInfo. Tests that work in the tree first set kStateFileOpen,
// because the pane is not usable earlier. They build nodes by hand with addNode, which stores the
// key apart from the visible text and makes a top-level node when the parent is null.
QTreeWidgetItem* addNode(QTreeWidget* tree, QTreeWidgetItem* parent, const QString& key, const QString& text)
{
    auto* node = parent ? new QTreeWidgetItem(parent, {text}) : new QTreeWidgetItem(tree, {text});
    node->setData(0, mdiKonfo::kNodeKeyRole, key);
    return node;
}

class MainWindowTest : public ShellTest {};

TEST_F(MainWindowTest, LoadGivesMenusAndButtonsTheirTexts)
{
    mdiKonfo& w = load();
    EXPECT_EQ(w.windowTitle(), text(112) + QStringLiteral(" (Q40)"));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(w.mnuMain(i)->text(), text(i));
    // Item i of a menu shows text base + i: the Link menu starts at 35, so mnuLink(3) shows text
    // 38. A separator uses up its number too.
    const struct {
        QAction* (mdiKonfo::*menu)(int) const;
        int base;
        int count;
    } menus[] = {{&mdiKonfo::mnuFile, 20, 8}, {&mdiKonfo::mnuLink, 35, 6}, {&mdiKonfo::mnuOption, 50, 5}, {&mdiKonfo::mnuWindow, 70, 8}, {&mdiKonfo::mnuHelp, 85, 2}, {&mdiKonfo::Rpt_Menu, 90, 4}};
    for (const auto& m : menus) {
        for (int i = 0; i < m.count; ++i) {
            QAction* item = (w.*m.menu)(i);
            // Stops the test here, since the next line would use the null pointer.
            ASSERT_NE(item, nullptr) << m.base << " " << i;
            if (!item->isSeparator()) {
                EXPECT_EQ(item->text(), text(m.base + i)) << m.base + i;
            }
        }
    }
    // Separators keep their place in the arrays.
    EXPECT_TRUE(w.mnuFile(4)->isSeparator());
    // Because separators count, Exit has index 7 in the File menu, the number the exit test passes
    // to mnuFile_Click.
    EXPECT_TRUE(w.mnuFile(6)->isSeparator());
    EXPECT_TRUE(w.mnuLink(4)->isSeparator());
    EXPECT_TRUE(w.mnuWindow(1)->isSeparator());
    // The language and report submenus keep their fixed captions.
    EXPECT_EQ(w.mnuOption1(13)->text(), QStringLiteral("Russian"));
    EXPECT_EQ(w.Rpt_MenuItem(4, 4)->text(), QStringLiteral("CLIP &Translation"));
    // Only English, Korean, German, Italian and Russian can be chosen.
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(w.mnuOption1(i)->isEnabled(), i == 0 || i == 1 || i == 2 || i == 7 || i == 13) << i;
    // Hidden items also keep their index, so the items after them are not renumbered.
    EXPECT_FALSE(w.mnuFile(3)->isVisible());
    EXPECT_FALSE(w.mnuOption(2)->isVisible());
    EXPECT_EQ(w.lblMode()->text(), text(6001));
}

TEST_F(MainWindowTest, ToolbarHasTwentyOneButtonsWithTooltipsAndPictures)
{
    mdiKonfo& w = load();
    ASSERT_EQ(w.tbrButtonCount(), 21);
    // Buttons are numbered from 1. Seven separators among 21 leave 14 real buttons.
    const QList<int> separators = {4, 6, 9, 12, 14, 17, 19};
    // One entry for each button, with 0 at a separator. The list counts from 0, so button 5 takes
    // tooltips[4], text 103.
    const int tooltips[] = {100, 101, 102, 0, 103, 0, 104, 105, 0, 106, 107, 0, 108, 0, 109, 110, 0, 111, 0, 112, 113};
    for (int i = 1; i <= 21; ++i) {
        QAction* b = w.tbrButton(i);
        EXPECT_EQ(b->isSeparator(), separators.contains(i)) << i;
        if (b->isSeparator())
            continue;
        EXPECT_TRUE(b->text().isEmpty()) << i;
        EXPECT_EQ(b->toolTip(), text(tooltips[i - 1])) << i;
        EXPECT_FALSE(b->icon().isNull()) << i;
    }
}

TEST_F(MainWindowTest, PartialSettingMarkFollowsTheSwitch)
{
    // The mark is taken from the global during the load, so the switch is set before each load.
    gPortBase = false;
    EXPECT_FALSE(load().mnuOption(4)->isChecked());
    gPortBase = true;
    EXPECT_TRUE(load().mnuOption(4)->isChecked());
}

TEST_F(MainWindowTest, SplitterClampsThePaneWidth)
{
    mdiKonfo& w = load();
    SetProgramState(kStateFileOpen);   // the pane is usable once a configuration is open
    TreePane* pane = w.picForm();
    ASSERT_EQ(pane->widthTwips(), kTreePaneDesignTwips);
    // Simulates a drag as a press and a release, with no move between them. Twips become whole
    // pixels by integer division, so a part of a pixel is dropped; the large drags are not
    // affected because they end at a limit.
    const auto drag = [pane](int twips) {
        QWidget* bar = pane->imgSplitter();
        const QPoint from(2, 10);
        QTest::mousePress(bar, Qt::LeftButton, {}, from);
        QTest::mouseRelease(bar, Qt::LeftButton, {}, from + QPoint(twips / kTwipsPerPixel, 0));
    };
    drag(300);
    EXPECT_EQ(pane->widthTwips(), kTreePaneDesignTwips + 300);
    // The drags add up on one pane: the first result plus 5000 passes the maximum and stops there,
    // and -9000 from the maximum passes the minimum.
    drag(5000);
    EXPECT_EQ(pane->widthTwips(), kTreePaneMaxTwips);
    drag(-9000);
    EXPECT_EQ(pane->widthTwips(), kTreePaneMinTwips);
    // At the minimum a further small pull must change nothing.
    drag(-15);
    EXPECT_EQ(pane->widthTwips(), kTreePaneMinTwips);
    EXPECT_EQ(pane->width(), twipsToPixels(kTreePaneMinTwips));
}

TEST_F(MainWindowTest, TreeLayoutGivesNoHeightToALowOrMinimisedWindow)
{
    // The tree gets the window height less 2000, but not below zero: 1500 would give -500 and
    // becomes 0, 2000 gives exactly 0, and 8190 gives 6190.
    EXPECT_EQ(LayOutTreePane(3015, 1500, false).tree.height(), 0);
    EXPECT_EQ(LayOutTreePane(3015, 2000, false).tree.height(), 0);
    // The same height gives 6190 when the window is not minimised, so the flag alone causes the
    // zero.
    EXPECT_EQ(LayOutTreePane(3015, 8190, true).tree.height(), 0);
    const TreePaneGeometry g = LayOutTreePane(3015, 8190, false);
    EXPECT_EQ(g.tree, QRect(25, 360, 3015 - 90 - 5, 6190));
    EXPECT_EQ(g.splitter, QRect(3015 - 90, 360, 90, 6190));
    EXPECT_EQ(g.caption.width(), 3015);
}

TEST_F(MainWindowTest, NodeClickChoosesOnlyLeaves)
{
    mdiKonfo& w = load();
    SetProgramState(kStateFileOpen);
    QTreeWidget* tree = w.tvTreeView();
    QTreeWidgetItem* group = addNode(tree, nullptr, QStringLiteral("MMC100"), QStringLiteral("100..."));
    QTreeWidgetItem* leaf = addNode(tree, group, QStringLiteral("st10"), QStringLiteral("110 Station Group"));
    QTreeWidgetItem* first = addNode(tree, group, QStringLiteral("st0"), QStringLiteral("100 Station Type"));
    QTreeWidgetItem* on = addNode(tree, nullptr, QStringLiteral("on"), QStringLiteral("On-line"));

    w.tvTreeView_NodeClick(leaf);
    // The choice is the key without its "st" prefix, so st10 gives 10; the 110 in the visible text
    // plays no part.
    EXPECT_EQ(gSelectedMmc, QStringLiteral("10"));
    w.tvTreeView_NodeClick(group);
    // A click on a group neither chooses it nor clears the earlier choice.
    EXPECT_EQ(gSelectedMmc, QStringLiteral("10"));
    w.tvTreeView_NodeClick(on);
    // This node has no children either, so it is the key that decides whether a node can be
    // chosen.
    EXPECT_EQ(gSelectedMmc, QStringLiteral("10"));
    w.tvTreeView_NodeClick(first);
    // "0" is a valid choice, the first entry. Nothing chosen is the empty string, so the two must
    // not be mixed up.
    EXPECT_EQ(gSelectedMmc, QStringLiteral("0"));
}

TEST_F(MainWindowTest, DoubleClickAndEnterOpenTheChosenMmc)
{
    mdiKonfo& w = load();
    SetProgramState(kStateFileOpen);
    w.tvTreeView_DblClick();   // nothing chosen: nothing happens
    EXPECT_TRUE(dialogs.prompts().isEmpty());

    QTreeWidget* tree = w.tvTreeView();
    QTreeWidgetItem* leaf = addNode(tree, nullptr, QStringLiteral("st3"), QStringLiteral("103 Station Name"));
    tree->setCurrentItem(leaf);   // the keyboard chooses the node as a click does
    EXPECT_EQ(gSelectedMmc, QStringLiteral("3"));
    // OpenMmcSheet runs for entry 3; with ten sheets open it refuses the eleventh with a message.
    gMmcList.assign(4, MmcListEntry{});
    // Key st3 leads to index 3 of the list, which is why the list was given four entries.
    gMmcList[3].index = 3;
    gMmcList[3].mmc_no = 103;
    // A pretended count is enough to reach the refusal, so no sheet has to be built.
    gOpenSheetCount = 10;
    QTest::keyClick(tree, Qt::Key_Return);
    // Both globals were filled by hand and are put back here, so that they do not reach later
    // code.
    gOpenSheetCount = 0;
    gMmcList.clear();
    EXPECT_EQ(dialogs.prompts().size(), 1);
    // The choice is used up even though the sheet was refused, so another Enter would find nothing
    // chosen.
    EXPECT_TRUE(gSelectedMmc.isEmpty());
}

TEST_F(MainWindowTest, ClosingThePaneInvertsTheLayout)
{
    mdiKonfo& w = load();
    SetProgramState(kStateFileOpen);
    gTreeMode = true;
    w.picForm()->imgCancel()->click();
    // isHidden() tells that the pane itself was hidden, whatever the state of the window around
    // it.
    EXPECT_TRUE(w.picForm()->isHidden());
    EXPECT_FALSE(gTreeMode);
}

TEST_F(MainWindowTest, CardButtonWithoutMmc806DoesNothing)
{
    mdiKonfo& w = load();
    SetProgramState(kStateFileOpen);
    gSelectedMmc = QStringLiteral("4");
    w.tbrMmc_ButtonClick(13);
    EXPECT_EQ(gSelectedMmc, QStringLiteral("4"));
    EXPECT_TRUE(dialogs.prompts().isEmpty());
}

TEST_F(MainWindowTest, AnsweringNoToTheExitQuestionKeepsEverything)
{
    mdiKonfo& w = load();
    // On-line state, a choice and an open sheet are set up so that each would show a loss if No
    // did not stop the exit early enough.
    SetProgramState(kStateOnLine);
    gSelectedMmc = QStringLiteral("2");
    auto* sheet = w.mdiArea()->addSubWindow(new QWidget);
    sheet->setObjectName(QStringLiteral("frmChild"));
    sheet->show();

    dialogs.queueMessage(dialogs::MsgResult::No);
    w.mnuFile_Click(7);   // File > Exit
    ASSERT_EQ(messages().size(), 1);
    EXPECT_EQ(messages()[0], text(2275) + QLatin1Char('|') + text(2276));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(gOnLine);
    EXPECT_EQ(gSelectedMmc, QStringLiteral("2"));
    EXPECT_TRUE(gDbSheetInfo);
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
    EXPECT_FALSE(w.programEnded());
}

TEST_F(MainWindowTest, AnsweringYesClosesTheWindowAndTheReferenceDatabase)
{
    mdiKonfo& w = load();
    dialogs.queueMessage(dialogs::MsgResult::Yes);
    w.tbrMmc_ButtonClick(18);   // the toolbar's Exit runs File > Exit
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(gDbSheetInfo);
}

// A sheet window that keeps itself open, as one does whose save question was cancelled.
class StubbornSheet : public QWidget {
protected:
    // Ignoring the event is how a Qt widget refuses to close, and the subwindow around it then
    // stays open too.
    void closeEvent(QCloseEvent* event) override { event->ignore(); }
};

TEST_F(MainWindowTest, ASheetThatStaysOpenKeepsTheProgramRunning)
{
    mdiKonfo& w = load();
    auto* keeps = new StubbornSheet;
    keeps->setObjectName(QStringLiteral("frmChild"));
    w.mdiArea()->addSubWindow(keeps)->show();
    // A second, willing sheet shows what happens to the others when one refuses.
    auto* closes = new QWidget;
    closes->setObjectName(QStringLiteral("frmChild"));
    w.mdiArea()->addSubWindow(closes)->show();

    dialogs.queueMessage(dialogs::MsgResult::Yes);
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(gDbSheetInfo);
    // The willing sheet is gone although the program goes on: a refused exit does not bring back
    // sheets that have closed.
    EXPECT_EQ(w.mdiArea()->subWindowList().size(), 1);
}

TEST_F(MainWindowTest, StatusBarHasSixPanelsWithDateAndTime)
{
    const QDateTime now(QDate(2026, 2, 28), QTime(23, 59));
    // Must be in place before the load, which fills the date and time panels.
    ScopedClockOverride clock(now);
    mdiKonfo& w = load();
    for (int panel = 1; panel <= 6; ++panel)
        ASSERT_NE(w.sbStatusBar(panel), nullptr) << panel;
    EXPECT_EQ(w.sbStatusBar(7), nullptr);
    const QLocale locale;
    // Formatted through the locale, because the short form differs between machines.
    EXPECT_EQ(w.sbStatusBar(5)->text(), locale.toString(now.date(), QLocale::ShortFormat));
    EXPECT_EQ(w.sbStatusBar(6)->text(), locale.toString(now.time(), QLocale::ShortFormat));
}

} // namespace
