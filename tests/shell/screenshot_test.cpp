// Renders the main window in states 1 and 2, the busy box and the display setup to PNG files
// so that a person can look at them. Set Q40_SCREENSHOT_DIR to keep the pictures (run under
// xvfb-run for the desktop's own style and fonts).
#include "core/program_state.h"
#include "core/ui/busy_box.h"
#include "platform/grid/grid_model.h"
#include "platform/ui/grid_view.h"
#include "shell/ui/frm_display.h"
#include "shell/ui/help_window.h"
#include "shell_fixture.h"
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace q40;

namespace {

// Checks little beyond the pictures being made and written; judging how they look is left to the
// person viewing them.
class ScreenshotTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        const QByteArray dir = qgetenv("Q40_SCREENSHOT_DIR");
        // An unset and an empty variable count the same: the pictures go to temp_ and disappear
        // with the fixture.
        outDir_ = dir.isEmpty() ? temp_.path() : QString::fromLocal8Bit(dir);
        // Makes missing parent folders too and accepts one that exists. QPixmap::save creates no
        // folders, so without this a new path would fail every picture.
        QDir().mkpath(outDir_);
    }

    // Lets pending events and 50 ms pass so that layout and painting settle before the grab. The
    // file name's suffix picks the image format. A failed ASSERT leaves only this helper, and the
    // calling test goes on.
    void save(QWidget* widget, const char* name)
    {
        QApplication::processEvents();
        QTest::qWait(50);
        const QPixmap picture = widget->grab();
        ASSERT_FALSE(picture.isNull()) << name;
        EXPECT_TRUE(picture.save(outDir_ + QLatin1Char('/') + QLatin1String(name))) << name;
    }

    // A tree as the MMC list gives it, in the layout by function.
    static void fillTree(QTreeWidget* tree)
    {
        // The number in a leaf's key runs on across the groups, from st0 to st3, then tr4, up to
        // sy9; a group's key is the bare prefix.
        const struct {
            const char* key;
            const char* text;
            QList<QPair<const char*, const char*>> leaves;
        } groups[] = {
            {"st", "Station", {{"st0", "100 Station Type"}, {"st1", "101 Station Passcode"}, {"st2", "102 Call Forward"}, {"st3", "103 Station Name"}}},
            {"tr", "Trunk", {{"tr4", "400 Trunk Type"}, {"tr5", "401 Trunk Group"}}},
            {"co", "Class of Service", {{"co6", "700 Class of Service"}, {"co7", "701 Toll Restriction"}}},
            {"sy", "System", {{"sy8", "800 System Identity"}, {"sy9", "806 Card Configuration"}}},
        };
        for (const auto& g : groups) {
            auto* group = new QTreeWidgetItem(tree, {QString::fromLatin1(g.text)});
            group->setData(0, mdiKonfo::kNodeKeyRole, QString::fromLatin1(g.key));
            for (const auto& leaf : g.leaves) {
                auto* node = new QTreeWidgetItem(group, {QString::fromLatin1(leaf.second)});
                node->setData(0, mdiKonfo::kNodeKeyRole, QString::fromLatin1(leaf.first));
            }
        }
        // Comes last because it expands only the items already in the tree.
        tree->expandAll();
    }

    QString outDir_;

private:
    QTemporaryDir temp_;
};

TEST_F(ScreenshotTest, MainWindowInStatesOneAndTwo)
{
    mdiKonfo& w = load();
    w.showNormal();
    w.resize(1200, 760);
    save(&w, "main_state1.png");

    // State 2 for a file site.QVM of system V4.05, as the passcode dialog leaves it.
    QTemporaryDir files;
    // The path, the file itself and the version must be in place before SetProgramState, which
    // builds the status bar text from them.
    gFilePath = files.filePath(QStringLiteral("site.QVM"));
    QFile(gFilePath).open(QIODevice::WriteOnly);
    gSystemVersion = 405;
    SetProgramState(kStateFileOpen);
    w.lblMode()->setText(text(6000));
    fillTree(w.tvTreeView());
    // Child 2 of the first group is st2, "102 Call Forward", the same MMC as the sheet window
    // opened below.
    w.tvTreeView()->setCurrentItem(w.tvTreeView()->topLevelItem(0)->child(2));

    // A sheet window as the sheet code will open it.
    GridModel grid;
    grid.setCols(5);
    grid.setRows(14);
    grid.setFixedRows(1);
    grid.setFixedCols(1);
    const QStringList titles = {"Port", "Station", "Forward type", "Destination", "Timer"};
    for (int c = 0; c < 5; ++c)
        grid.setTextMatrix(0, c, titles[c]);
    // Row 0 holds the titles, so data starts at 1: row 3 shows port 2, station 203 and destination
    // 303. Rows 3, 6, 9 and 12 read "All calls", the others "Busy".
    for (int r = 1; r < 14; ++r) {
        grid.setTextMatrix(r, 0, QString::number(r - 1));
        grid.setTextMatrix(r, 1, QString::number(200 + r));
        grid.setTextMatrix(r, 2, r % 3 ? QStringLiteral("Busy") : QStringLiteral("All calls"));
        grid.setTextMatrix(r, 3, QString::number(300 + r));
        grid.setTextMatrix(r, 4, QStringLiteral("15"));
    }
    grid.setColWidth(2, 1500);
    grid.setColWidth(3, 1300);
    auto* sheet = new QWidget;
    sheet->setObjectName(QStringLiteral("frmChild"));
    sheet->setWindowTitle(QStringLiteral("102 Call Forward"));
    auto* view = new GridView(&grid, sheet);
    (new QVBoxLayout(sheet))->addWidget(view);
    QMdiSubWindow* sub = w.mdiArea()->addSubWindow(sheet);
    sub->resize(520, 360);
    sub->move(20, 20);
    sub->show();
    save(&w, "main_state2.png");
    for (int menu : {0, 1, 2}) {
        QMenu* open = w.mnuMain(menu)->menu();
        // popup() returns at once, where exec() would block until the menu closed, so the open
        // menu can be grabbed. The menus open at x 10, 70 and 130.
        open->popup(w.mapToGlobal(QPoint(10 + 60 * menu, 20)));
        save(open, QStringLiteral("menu_%1.png").arg(menu).toLatin1().constData());
        open->hide();
    }
    EXPECT_EQ(w.sbStatusBar(2)->text(), QStringLiteral("site.QVM   (M:4.05-P:4.11)"));
    // Takes the sheet and its view along while grid, a local whose address the view was given,
    // still exists. Left to TearDown, they would outlive it.
    delete sub;
}

TEST_F(ScreenshotTest, BusyBoxDisplaySetupAndHelp)
{
    mdiKonfo& w = load();
    ShowWaitMessage(QStringLiteral("Fetching the base items from the system"), QStringLiteral("Please wait..."));
    SetWaitCancelVisible(true);
    SetWaitProgressMax(10);
    // Puts the bar at 4 of 10, so that the picture shows it partly filled.
    SetWaitProgress(4);
    QTest::qWait(200);
    save(w.busyBox(), "busy_box.png");
    HideWaitMessage();

    // A local with the window as parent: it is destroyed at the end of the test, before TearDown
    // deletes the window, and so is not deleted twice.
    frmDisplay display(w.mdiArea(), &w);
    display.show();
    save(&display, "display_setup.png");
    display.close();

    HelpWindow* help = ShowHelpForMmc(100);
    ASSERT_NE(help, nullptr);
    save(help, "help.png");
    help->close();
}

} // namespace
