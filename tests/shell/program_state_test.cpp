// The four program states as the main window shows them: menus, toolbar, tree pane, status
// bar, the flags beside them, and the user-mode override.
#include "core/program_state.h"
#include "core/main_window_port.h"
#include "core/version_text.h"
#include "shell/ui/tree_pane.h"
#include "shell_fixture.h"
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <functional>

using namespace q40;

namespace {

using Member = std::function<QAction*(const mdiKonfo&)>;

// What each state makes of a member: E enabled, D disabled, S shown, H hidden; for states 1
// and 3, state 2 and state 4.
struct Expected {
    const char* what;
    // Takes the window as a parameter because load() makes a new one for each test; the table
    // itself holds no pointer into a window.
    Member member;
    char closed, fileOpen, onLine;
};

// A row checks one property only: E and D look at isEnabled(), S and H at isVisible(). A letter
// outside these four matches no case in the test's switch, so its row would pass unchecked.
const Expected kTable[] = {
    {"Report menu", [](const mdiKonfo& w) { return w.mnuMain(5); }, 'D', 'E', 'E'},
    {"File New", [](const mdiKonfo& w) { return w.mnuFile(0); }, 'E', 'D', 'D'},
    {"File Open", [](const mdiKonfo& w) { return w.mnuFile(1); }, 'E', 'D', 'D'},
    {"File Close", [](const mdiKonfo& w) { return w.mnuFile(2); }, 'D', 'E', 'D'},
    {"File Print", [](const mdiKonfo& w) { return w.mnuFile(5); }, 'D', 'E', 'D'},
    {"Mode : On-Line", [](const mdiKonfo& w) { return w.mnuLink(0); }, 'S', 'H', 'H'},
    {"Mode : Off-Line", [](const mdiKonfo& w) { return w.mnuLink(1); }, 'H', 'H', 'S'},
    {"Download", [](const mdiKonfo& w) { return w.mnuLink(2); }, 'D', 'D', 'E'},
    {"Upload", [](const mdiKonfo& w) { return w.mnuLink(3); }, 'D', 'D', 'E'},
    {"CommSetup", [](const mdiKonfo& w) { return w.mnuLink(5); }, 'E', 'E', 'D'},
    {"File Import", [](const mdiKonfo& w) { return w.mnuOption(0); }, 'D', 'E', 'D'},
    {"File Upload", [](const mdiKonfo& w) { return w.mnuOption(1); }, 'E', 'D', 'E'},
    {"Select Language", [](const mdiKonfo& w) { return w.mnuOption(3); }, 'E', 'D', 'D'},
    {"button 1 New", [](const mdiKonfo& w) { return w.tbrButton(1); }, 'E', 'D', 'D'},
    {"button 2 Open", [](const mdiKonfo& w) { return w.tbrButton(2); }, 'E', 'D', 'D'},
    {"button 3 Close", [](const mdiKonfo& w) { return w.tbrButton(3); }, 'D', 'E', 'D'},
    {"button 5 Change", [](const mdiKonfo& w) { return w.tbrButton(5); }, 'D', 'E', 'E'},
    {"button 7 on-line", [](const mdiKonfo& w) { return w.tbrButton(7); }, 'E', 'D', 'D'},
    {"button 8 off-line", [](const mdiKonfo& w) { return w.tbrButton(8); }, 'D', 'D', 'E'},
    {"button 10 upload", [](const mdiKonfo& w) { return w.tbrButton(10); }, 'D', 'D', 'E'},
    {"button 11 download", [](const mdiKonfo& w) { return w.tbrButton(11); }, 'D', 'D', 'E'},
    {"button 13 cards", [](const mdiKonfo& w) { return w.tbrButton(13); }, 'D', 'E', 'E'},
    {"button 15 program", [](const mdiKonfo& w) { return w.tbrButton(15); }, 'E', 'D', 'E'},
    {"button 16 link setup", [](const mdiKonfo& w) { return w.tbrButton(16); }, 'E', 'E', 'D'},
};

// States 1 and 3 share the last branch, which also takes any other number. "File Upload" with 'E',
// 'D', 'E' is thus enabled in 1 and 3, disabled in 2 and enabled in 4.
char expectedIn(const Expected& e, int state)
{
    return state == 2 ? e.fileOpen : state == 4 ? e.onLine
                                                : e.closed;
}

// Adds a top-level node. The tree owns the item from its construction, so nothing here deletes it.
void addNode(QTreeWidget* tree, const QString& key, const QString& text)
{
    auto* node = new QTreeWidgetItem(tree, {text});
    node->setData(0, mdiKonfo::kNodeKeyRole, key);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own while SetUp and
// TearDown still reset the globals around each one.
class ProgramStateTest : public ShellTest {};

TEST_F(ProgramStateTest, EachStateSetsTheMenusAndButtonsOfItsTable)
{
    mdiKonfo& w = load();
    // Through every state twice, so that no state depends on the one before it.
    for (int state : {1, 2, 4, 3, 2, 1, 4, 2, 3}) {
        SetProgramState(uint8_t(state));
        // A busy box or a file dialog disables the window for a while; the state stays.
        SetMainWindowEnabled(false);
        // The table is checked only after this round trip, so it must survive the window being
        // disabled and enabled again, not just hold right after the state is set.
        SetMainWindowEnabled(true);
        for (const Expected& e : kTable) {
            const QAction* a = e.member(w);
            // ASSERT leaves the test here, since the switch below dereferences the pointer.
            ASSERT_NE(a, nullptr) << e.what;
            switch (expectedIn(e, state)) {
            case 'E': EXPECT_TRUE(a->isEnabled()) << e.what << " in state " << state; break;
            case 'D': EXPECT_FALSE(a->isEnabled()) << e.what << " in state " << state; break;
            case 'S': EXPECT_TRUE(a->isVisible()) << e.what << " in state " << state; break;
            case 'H': EXPECT_FALSE(a->isVisible()) << e.what << " in state " << state; break;
            }
        }
        // The tree pane is usable just where a configuration is at hand, from a file (2) or over
        // the link (4).
        EXPECT_EQ(w.picForm()->isEnabled(), state == 2 || state == 4) << "tree pane in state " << state;
        // Database Conversion is set too, but never shown (a conversion runs as a file opens).
        EXPECT_FALSE(w.mnuOption(2)->isVisible());
        EXPECT_EQ(gOnLine, state == 4);
    }
}

TEST_F(ProgramStateTest, AFileRefusedAtOpenLeavesTheReportMenuOff)
{
    mdiKonfo& w = load();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("notes.QVM"));
    {
        // The inner block ends the life of this QFile, which flushes and closes it, so the text is
        // on disk before File Open reads it.
        QFile text(file);
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a configuration");
    }
    // The answer has to be queued before the trigger, because the command asks for its file while
    // it runs.
    dialogs.queueOpenFile(file);
    w.mnuFile(1)->trigger();
    ASSERT_FALSE(messages().isEmpty()) << "the file was refused";
    EXPECT_FALSE(w.mnuMain(5)->isEnabled()) << "no file is open: nothing to report on";
    // A QMenu has an enabled flag of its own as a widget, so it is checked as well as the action
    // that opens it.
    EXPECT_FALSE(w.mnuMain(5)->menu()->isEnabled());
    EXPECT_TRUE(w.mnuFile(1)->isEnabled());
}

TEST_F(ProgramStateTest, StatusBarOfAFileOpenOffLine)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("site.QVM"));
    // Creates an empty file; the temporary QFile closes it at the end of the statement. The file
    // has to exist, or the panel would leave out its name.
    QFile(file).open(QIODevice::WriteOnly);
    gFilePath = file;
    // The two versions differ so that a mix-up shows: 405 must come out after M as 4.05, and 411
    // after P as 4.11.
    gSystemVersion = 405;
    gDbVersion = 411;
    gCountryId = 1;
    mdiKonfo& w = load();
    SetProgramState(kStateFileOpen);
    EXPECT_EQ(w.sbStatusBar(1)->text(), text(6042));
    EXPECT_EQ(w.sbStatusBar(2)->text(), QStringLiteral("site.QVM   (M:4.05-P:4.11)"));
    EXPECT_EQ(w.sbStatusBar(3)->text(), QStringLiteral("Argentina"));  // country 1 of MMC 812
    EXPECT_EQ(w.sbStatusBar(4)->text(), QStringLiteral("Dalvora Q40"));
}

TEST_F(ProgramStateTest, StatusBarOnLineNamesTheSite)
{
    // Only the site is set here. Both versions in the expected text are the 411 that
    // resetGlobals() leaves.
    gSiteName = QStringLiteral("Head office");
    gIpAddr = QStringLiteral("10.0.0.5");
    mdiKonfo& w = load();
    SetProgramState(kStateOnLine);
    EXPECT_EQ(w.sbStatusBar(1)->text(), text(6043));
    EXPECT_EQ(w.sbStatusBar(2)->text(), text(6046) + QStringLiteral(" : Head office[10.0.0.5]   (M:4.11-P:4.11)"));
}

TEST_F(ProgramStateTest, StatusBarWithoutAConfiguration)
{
    mdiKonfo& w = load();
    // Passing through state 2 first fills the panels, so state 3 has to replace their texts rather
    // than find them untouched.
    SetProgramState(kStateFileOpen);
    SetProgramState(kStateClosed);
    // The link's panel says off-line, not "None".
    EXPECT_EQ(w.sbStatusBar(1)->text(), text(6042));
    EXPECT_EQ(w.sbStatusBar(2)->text(), text(6041));
    EXPECT_EQ(w.sbStatusBar(3)->text(), text(6040));
    EXPECT_EQ(w.sbStatusBar(4)->text(), text(6040));
}

// The last two digits are the decimals and keep their leading zero: 405 gives 4.05, not 4.5, and
// 1000 gives 10.00. Zero is formatted like any other number; the status bar treats it separately.
TEST_F(ProgramStateTest, VersionTexts)
{
    const struct {
        int version;
        const char* shown;
    } cases[] = {{411, "4.11"}, {405, "4.05"}, {400, "4.00"}, {410, "4.10"}, {409, "4.09"}, {1000, "10.00"}, {0, "0.00"}};
    for (const auto& c : cases)
        EXPECT_EQ(VersionText(c.version), QLatin1String(c.shown)) << c.version;
}

TEST_F(ProgramStateTest, UnknownSystemVersionAndMissingFile)
{
    gSystemVersion = 0;
    gFilePath = QStringLiteral("/no/such/folder/site.QVM");
    mdiKonfo& w = load();
    SetProgramState(kStateFileOpen);
    // The file name shows only for a file that exists; system version 0 shows text 6040.
    EXPECT_EQ(w.sbStatusBar(2)->text(), QStringLiteral("   (M:") + text(6040) + QStringLiteral("-P:4.11)"));
}

TEST_F(ProgramStateTest, StateThreeClosesTheConfigurationAndEmptiesTheTree)
{
    QTemporaryDir dir;
    mdiKonfo& w = load();
    // State 3 below drops this database while dir still exists. The folder goes at the end of the
    // test body, before TearDown resets gDbConfig.
    gDbConfig = db::Database::create(dir.filePath(QStringLiteral("config.QVM")));
    addNode(w.tvTreeView(), QStringLiteral("st0"), QStringLiteral("100 Station Type"));
    gSelectedMmc = QStringLiteral("0");

    SetProgramState(kStateFileOpen);
    EXPECT_TRUE(gDbConfig);
    EXPECT_EQ(w.tvTreeView()->topLevelItemCount(), 1);
    EXPECT_TRUE(gSelectedMmc.isEmpty());

    // State 2 has just cleared the choice, so it is set again; otherwise the on-line check would
    // have nothing to keep.
    gSelectedMmc = QStringLiteral("0");
    SetProgramState(kStateOnLine);
    EXPECT_EQ(gSelectedMmc, QStringLiteral("0"));   // on-line keeps the choice
    EXPECT_EQ(w.tvTreeView()->topLevelItemCount(), 1);

    SetProgramState(kStateClosed);
    EXPECT_FALSE(gDbConfig);
    EXPECT_EQ(w.tvTreeView()->topLevelItemCount(), 0);
    EXPECT_TRUE(gSelectedMmc.isEmpty());
    EXPECT_FALSE(gOnLine);
}

TEST_F(ProgramStateTest, StatesOneAndThreeMarkTheLanguageInUse)
{
    // Must come before load(), as the marks are read straight after it with no further state set.
    gLangIndex = 7;
    mdiKonfo& w = load();
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(w.mnuOption1(i)->isChecked(), i == 7) << i;
    // State 2 leaves the marks as they are.
    w.mnuOption1(7)->setChecked(false);
    // The mark was taken off by hand, so a state 2 that marked the language again would be
    // noticed.
    SetProgramState(kStateFileOpen);
    EXPECT_FALSE(w.mnuOption1(7)->isChecked());
}

// The locked items are ones the table enables somewhere, so each state puts the lock to the test:
// File New would be enabled in 1 and 3, button 13 in 2 and 4.
TEST_F(ProgramStateTest, UserModeOneLocksItsItemsInEveryState)
{
    mdiKonfo& w = load(QStringLiteral("/mode:1"));
    EXPECT_EQ(gUserMode, 1);
    EXPECT_TRUE(w.windowTitle().endsWith(QStringLiteral(" - ") + text(9335))) << w.windowTitle().toStdString();
    for (int state : {1, 2, 3, 4}) {
        SetProgramState(uint8_t(state));
        EXPECT_FALSE(w.mnuFile(0)->isEnabled()) << state;
        EXPECT_FALSE(w.mnuOption(1)->isEnabled()) << state;
        for (int button : {1, 13, 15})
            EXPECT_FALSE(w.tbrButton(button)->isEnabled()) << "button " << button << " in state " << state;
        EXPECT_TRUE(w.mnuMain(5)->isVisible());
    }
    // The rest of the table still holds: Open follows its state.
    SetProgramState(kStateStarted);
    // The loop ended in state 4, where Open is disabled, so state 1 has to enable it again even
    // under the lock.
    EXPECT_TRUE(w.mnuFile(1)->isEnabled());
}

// The mode is stored, but the title gets no suffix, and File New and button 15, both locked by
// mode 1, stay enabled.
TEST_F(ProgramStateTest, OtherUserModesChangeNothing)
{
    mdiKonfo& w = load(QStringLiteral("/mode:2"));
    EXPECT_EQ(gUserMode, 2);
    EXPECT_EQ(w.windowTitle(), text(112) + QStringLiteral(" (Q40)"));
    EXPECT_TRUE(w.mnuFile(0)->isEnabled());
    EXPECT_TRUE(w.tbrButton(15)->isEnabled());
}

TEST_F(ProgramStateTest, WithoutAWindowTheFlagsStillChange)
{
    // The link and the file code set states from code that has no window in the tests.
    gSelectedMmc = QStringLiteral("3");
    // load() is not called here, so SetProgramState has to cope without a main window.
    SetProgramState(kStateOnLine);
    EXPECT_TRUE(gOnLine);
    SetProgramState(kStateClosed);
    EXPECT_FALSE(gOnLine);
    EXPECT_TRUE(gSelectedMmc.isEmpty());
}

// Tries 0 and 5, the values next to the valid range. The panel text alone would not show a slip
// into state 3, which has the same text 6042 as state 2; File Close tells them apart, being
// enabled in state 2 only.
TEST_F(ProgramStateTest, AStateOutsideOneToFourChangesNothing)
{
    mdiKonfo& w = load();
    SetProgramState(kStateFileOpen);
    const QString panel = w.sbStatusBar(1)->text();
    SetProgramState(5);
    SetProgramState(0);
    EXPECT_EQ(w.sbStatusBar(1)->text(), panel);
    EXPECT_TRUE(w.mnuFile(2)->isEnabled());
}

} // namespace
