// The menu commands of the main window: Link, Option (language, partial setting), Window,
// Help and Report.
#include "shell/help_pages.h"
#include "shell/menu_commands.h"
#include "shell/ui/help_window.h"
#include "shell/ui/window_arrange.h"
#include "shell_fixture.h"
#include "platform/paths.h"
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTextBrowser>
#include "common/test_paths.h"

using namespace q40;
using dialogs::MsgResult;
using dialogs::PromptKind;

namespace {

// Runs the commands behind the Link, Option, Help, Report and Window menus and checks the prompts
// they show, the globals and settings they change, and the windows they open or arrange. Most
// tests load the main window, queue the answers in the order the command will ask for them, and
// then call the click handler. A few call the helpers directly, such as VersionPairText,
// ReportMenuEntryFor and TileRects, which need no main window. Globals are often given a leftover
// value first, so that a reset by the command can be seen.
class MenuCommandsTest : public ShellTest {};

TEST_F(MenuCommandsTest, OnLineWithoutAnAddressOnlyTellsTheUser)
{
    mdiKonfo& w = load();
    // A direction left from an earlier download; the refused command must clear it to 0.
    gTransferMode = 2;
    w.mnuLink_Click(0);
    ASSERT_EQ(messages(), QStringList{text(2150) + QLatin1Char('|') + text(2228)});
    EXPECT_EQ(gTransferMode, 0);
    EXPECT_FALSE(gOnLine);
    // The refusal comes before any work database is made.
    EXPECT_FALSE(QFile::exists(paths::workDbPath()));
}

TEST_F(MenuCommandsTest, DownloadCancelledLeavesNoDirection)
{
    mdiKonfo& w = load();
    dialogs.queueMessage(MsgResult::Cancel);
    w.mnuLink_Click(2);
    ASSERT_EQ(dialogs.prompts().size(), 1);
    const auto& q = dialogs.prompts()[0];
    // One question made of three texts, each on its own line.
    EXPECT_EQ(q.prompt, text(9192) + QLatin1Char('\n') + text(9193) + QLatin1Char('\n') + text(9194));
    EXPECT_EQ(q.title, text(2274));
    EXPECT_EQ(q.buttons, dialogs::MsgButtons::YesNoCancel);
    // The direction is 0 for none, 1 for upload and 2 for download.
    EXPECT_EQ(gTransferMode, 0);
}

TEST_F(MenuCommandsTest, DownloadAndUploadSetTheDirectionBeforeTheFileIsChosen)
{
    mdiKonfo& w = load();
    // The file dialog names a file that does not exist, and the offer to create it is declined:
    // the road ends before a cancelled dialog would clear the direction.
    const QString missing = QDir(paths::userFilesDir()).filePath(QStringLiteral("missing.QVM"));
    // Left true on purpose: starting a transfer in either direction must clear it, even when no
    // file is opened in the end.
    gUploadDone = true;
    // The answers are used in this order: the download question, the file dialog, then the offer
    // to create the missing file.
    dialogs.queueMessage(MsgResult::No);   // an existing file receives the download
    dialogs.queueOpenFile(missing);
    dialogs.queueMessage(MsgResult::No);
    w.mnuLink_Click(2);
    EXPECT_EQ(gTransferMode, 2);
    EXPECT_FALSE(gUploadDone);
    EXPECT_TRUE(w.isEnabled());   // the file command never leaves the window locked

    gUploadDone = true;
    // Upload asks no question before the file dialog, so one answer fewer is queued than for the
    // download.
    dialogs.queueOpenFile(missing);
    dialogs.queueMessage(MsgResult::No);
    w.mnuLink_Click(3);
    EXPECT_EQ(gTransferMode, 1);
    EXPECT_FALSE(gUploadDone);
}

TEST_F(MenuCommandsTest, RefusedSystemVersionNamesBothVersions)
{
    // The last two digits are the decimals: 412 becomes 4.12.
    EXPECT_EQ(VersionPairText(412, 411), QStringLiteral("[HXU:4.12, QVM:4.11]"));
    // The decimals keep two digits, so 1000 becomes 10.00, and the part before the point may have
    // more than one digit.
    EXPECT_EQ(VersionPairText(1000, 411), QStringLiteral("[HXU:10.00, QVM:4.11]"));
}

TEST_F(MenuCommandsTest, ChoosingTheLanguageInUseDoesNothing)
{
    mdiKonfo& w = load();
    w.mnuOption1_Click(0);
    EXPECT_TRUE(dialogs.prompts().isEmpty());
    EXPECT_FALSE(w.programEnded());
}

TEST_F(MenuCommandsTest, LanguageAnsweredNoKeepsEverything)
{
    mdiKonfo& w = load();
    dialogs.queueMessage(MsgResult::No);
    w.mnuOption1_Click(2);
    EXPECT_EQ(messages(), QStringList{text(9195) + QLatin1Char('|') + text(112)});
    EXPECT_EQ(gLangIndex, 0);
    EXPECT_TRUE(setting("FORMDEF", "USE_LANG").isEmpty());
    // The tick must stay with the language in use, though the user clicked another one.
    EXPECT_TRUE(w.mnuOption1(0)->isChecked());
    EXPECT_FALSE(w.mnuOption1(2)->isChecked());
    EXPECT_FALSE(w.programEnded());
}

TEST_F(MenuCommandsTest, NewLanguageIsStoredAndTheProgramEnds)
{
    mdiKonfo& w = load();
    dialogs.queueMessage(MsgResult::Yes);
    // The message comes in the new language; the reference database closes as the program ends.
    gLangIndex = 7;
    // text() follows gLangIndex, so the expected message is read with the index at 7 while the
    // reference database is still open.
    const QString stored = text(9196) + QLatin1Char('|') + text(112);
    // Put back before the click; otherwise 7 would count as the language in use and the command
    // would do nothing.
    gLangIndex = 0;
    w.mnuOption1_Click(7);
    EXPECT_EQ(setting("FORMDEF", "USE_LANG"), QStringLiteral("7"));
    EXPECT_EQ(gLangIndex, 7);
    EXPECT_TRUE(w.mnuOption1(7)->isChecked());
    EXPECT_FALSE(w.mnuOption1(0)->isChecked());
    // The first message is the question, the second the notice that the language was stored.
    ASSERT_EQ(messages().size(), 2);
    EXPECT_EQ(messages()[1], stored);
    // Ended without the exit question.
    EXPECT_TRUE(w.programEnded());
    EXPECT_FALSE(w.isVisible());
}

TEST_F(MenuCommandsTest, ALanguageThatCannotBeStoredIsReportedNotClaimed)
{
    mdiKonfo& w = load();
    // Blocked after the load, so that storing the language is what fails.
    blockSettingsWrites();
    dialogs.queueMessage(MsgResult::Yes);
    w.mnuOption1_Click(1);
    ASSERT_EQ(messages().size(), 2);
    // The failure message takes the place of the notice 9196, and the old language, its tick and
    // the running program all stay.
    EXPECT_EQ(messages()[1], text(9950) + QLatin1Char('|') + text(112));
    EXPECT_FALSE(dialogs.shownMessage(text(9196), text(112)));
    EXPECT_EQ(gLangIndex, 0);
    EXPECT_TRUE(w.mnuOption1(0)->isChecked());
    EXPECT_FALSE(w.programEnded());
}

TEST_F(MenuCommandsTest, PartialSettingTogglesAndStores)
{
    mdiKonfo& w = load();
    ASSERT_TRUE(w.mnuOption(4)->isChecked());
    // trigger() flips the tick of a checkable action before the handler runs, while the direct
    // call below does not. The command must leave tick, global and setting in agreement by both
    // ways.
    w.mnuOption(4)->trigger();   // as the user clicks it
    EXPECT_FALSE(w.mnuOption(4)->isChecked());
    EXPECT_FALSE(gPortBase);
    EXPECT_EQ(setting("FORMDEF", "USE_PORTBASE"), QStringLiteral("0"));
    w.mnuOption_Click(4);        // as code runs it
    EXPECT_TRUE(w.mnuOption(4)->isChecked());
    EXPECT_TRUE(gPortBase);
    EXPECT_EQ(setting("FORMDEF", "USE_PORTBASE"), QStringLiteral("1"));
    EXPECT_TRUE(dialogs.prompts().isEmpty());
}

TEST_F(MenuCommandsTest, ReportMenusNumberTheFourteenReportsInOrder)
{
    // Entries in each of the four menus: 3 + 2 + 4 + 5 = 14.
    const int sizes[] = {3, 2, 4, 5};
    int report = 0;
    for (int menu = 1; menu <= 4; ++menu) {
        for (int i = 0; i < sizes[menu - 1]; ++i) {
            const auto entry = ReportMenuEntryFor(menu, i);
            ASSERT_TRUE(entry) << menu << " " << i;
            EXPECT_EQ(entry->group, menu - 1);
            // The number runs on across the menus and does not restart: the second entry of menu 2
            // is report 3 + 1 = 4. Menus count from 1, groups and reports from 0.
            EXPECT_EQ(entry->report, report++);
        }
        // One past the last entry and a negative index both give no entry, so a caller must test
        // the result before using it.
        EXPECT_FALSE(ReportMenuEntryFor(menu, sizes[menu - 1]));
        EXPECT_FALSE(ReportMenuEntryFor(menu, -1));
    }
    EXPECT_FALSE(ReportMenuEntryFor(5, 0));
    EXPECT_EQ(ReportMenuEntryFor(2, 1)->mmcNo, 714);
    EXPECT_EQ(ReportMenuEntryFor(4, 4)->mmcNo, 728);
}

TEST_F(MenuCommandsTest, HelpOpensTheContentsPageOfTheLanguage)
{
    mdiKonfo& w = load();
    w.mnuHelp_Click(0);
    HelpWindow* help = CurrentHelpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Only the end is compared, because the folder before it depends on where the program is.
    EXPECT_TRUE(help->currentPage().endsWith(QStringLiteral("/help/Help_eng/index.html"))) << help->currentPage().toStdString();
    // Text in the browser shows that the page was really loaded, not just named.
    EXPECT_FALSE(help->browser()->toPlainText().isEmpty());

    gLangIndex = 1;
    w.tbrMmc_ButtonClick(21);   // the toolbar's Help runs the same command
    // The window is asked for again, so the test does not rely on the first one being reused.
    EXPECT_TRUE(CurrentHelpWindow()->currentPage().endsWith(QStringLiteral("/help/Help_kor/index.html")));
    gLangIndex = 13;
    // Language 13 can be chosen in the menu but gets the English help pages.
    EXPECT_EQ(HelpSetName(), QStringLiteral("Help_eng"));
    CurrentHelpWindow()->close();
}

TEST_F(MenuCommandsTest, HelpForAnMmcOpensThePageOfItsHundred)
{
    // The first digit chooses the page also for a four-digit number: 4251 goes to mmc400, with the
    // full number as the anchor.
    EXPECT_TRUE(HelpPageForMmc(4251).endsWith(QStringLiteral("/Help_eng/mmc400.html#mmc4251")));
    HelpWindow* help = ShowHelpForMmc(806);
    ASSERT_NE(help, nullptr);
    // currentPage() gives the page without the anchor.
    EXPECT_TRUE(help->currentPage().endsWith(QStringLiteral("/Help_eng/mmc800.html")));
    help->close();
}

TEST_F(MenuCommandsTest, AMissingHelpPageIsReported)
{
    QTemporaryDir elsewhere;
    // An empty folder takes the place of the program folder, so no help page can be found.
    qputenv("Q40_PROGRAM_DIR", elsewhere.path().toUtf8());
    HelpWindow* help = ShowHelpContents();
    // Put back before the checks, because a failed ASSERT leaves the function at once and later
    // tests need the real folder.
    qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
    EXPECT_EQ(help, nullptr);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].contains(QStringLiteral("index.html")));
    // The message text has a placeholder that starts with a percent sign; only the part in front
    // of it is fixed and can be compared.
    EXPECT_TRUE(messages()[0].startsWith(text(9951).section(QLatin1Char('%'), 0, 0)));
}

class WindowMenuTest : public ShellTest {
protected:
    QList<QMdiSubWindow*> openSheets(mdiKonfo& w, int count)
    {
        QList<QMdiSubWindow*> sheets;
        for (int i = 0; i < count; ++i) {
            auto* content = new QWidget;
            // The object name marks the window as a sheet.
            content->setObjectName(QStringLiteral("frmChild"));
            QMdiSubWindow* s = w.mdiArea()->addSubWindow(content);
            s->resize(200, 150);
            s->show();
            sheets << s;
        }
        // These windows do not come from the sheet code, so the count of open sheets is set by
        // hand.
        gOpenSheetCount = uint8_t(count);
        return sheets;
    }
};

TEST_F(WindowMenuTest, TileHorizontallyAndVerticallyAreDifferentArrangements)
{
    mdiKonfo& w = load();
    const QList<QMdiSubWindow*> sheets = openSheets(w, 3);
    const QRect area = w.mdiArea()->viewport()->rect();

    w.mnuWindow_Click(3);   // horizontally: one above the other, each as wide as the area
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sheets[i]->geometry().width(), area.width()) << i;
        EXPECT_EQ(sheets[i]->geometry().x(), area.x());
    }
    // The windows keep the order in which they were opened, from top to bottom.
    EXPECT_LT(sheets[0]->geometry().y(), sheets[1]->geometry().y());
    EXPECT_LT(sheets[1]->geometry().y(), sheets[2]->geometry().y());

    w.mnuWindow_Click(4);   // vertically: side by side, each as high as the area
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sheets[i]->geometry().height(), area.height()) << i;
        EXPECT_EQ(sheets[i]->geometry().y(), area.y());
    }
    // Starts from the rows made above, so the command must replace an earlier arrangement; the
    // order is now from left to right.
    EXPECT_LT(sheets[0]->geometry().x(), sheets[1]->geometry().x());
    EXPECT_LT(sheets[1]->geometry().x(), sheets[2]->geometry().x());
}

TEST_F(WindowMenuTest, ArrangeIconsMinimisesAndCascadeRestores)
{
    mdiKonfo& w = load();
    const QList<QMdiSubWindow*> sheets = openSheets(w, 2);
    w.mnuWindow_Click(5);
    for (QMdiSubWindow* s : sheets)
        EXPECT_TRUE(s->isMinimized());
    w.mnuWindow_Click(2);
    for (QMdiSubWindow* s : sheets)
        EXPECT_FALSE(s->isMinimized());
    // Cascaded windows are offset from one another, so no two may share a corner.
    EXPECT_NE(sheets[0]->geometry().topLeft(), sheets[1]->geometry().topLeft());
}

TEST_F(WindowMenuTest, TileRectsCoverTheAreaWithoutOverlap)
{
    const QRect area(0, 0, 900, 600);
    for (TileDirection d : {TileDirection::Horizontal, TileDirection::Vertical}) {
        // Counts such as 7 do not divide the area evenly: 600 / 7 is 85 with 5 left over, and
        // those pixels must still be given to some window.
        for (int count = 1; count <= 10; ++count) {
            const QList<QRect> rects = TileRects(count, area, d);
            ASSERT_EQ(rects.size(), count);
            // Three checks together prove an exact cover: each rectangle lies inside the area, no
            // two overlap, and their sizes add up to the whole area of 540000.
            qint64 covered = 0;
            for (int i = 0; i < count; ++i) {
                EXPECT_TRUE(area.contains(rects[i])) << count;
                covered += qint64(rects[i].width()) * rects[i].height();
                for (int j = i + 1; j < count; ++j)
                    EXPECT_FALSE(rects[i].intersects(rects[j])) << count << ": " << i << " and " << j;
            }
            EXPECT_EQ(covered, qint64(area.width()) * area.height()) << count;
        }
    }
    // With no windows the result is an empty list, and the count must not be used as a divisor.
    EXPECT_TRUE(TileRects(0, area, TileDirection::Vertical).isEmpty());
}

} // namespace
