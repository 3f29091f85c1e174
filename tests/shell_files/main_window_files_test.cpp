/*
 * Runs creating, closing, reopening and redrawing through the real main window's menu and toolbar
 * handlers. The shared fixture supplies the databases, scripted dialogs and folder, and the window
 * is built on top of it. The results are read from the window's own tree, menus and status panels,
 * together with the global configuration.
 */
#include "files_fixture.h"
#include "shell/ui/mdi_konfo.h"

#include <QAction>
#include <QFileInfo>
#include <memory>

namespace q40::test {
namespace {

// The file commands as a user meets them: through the menus of the real main window.
class MainWindowFiles : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        m_main = std::make_unique<mdiKonfo>();
        m_main->Form_Load(QString());
    }
    void TearDown() override
    {
        // The window goes first, while the databases and globals that the base teardown resets are
        // still there.
        m_main.reset();
        FilesFixture::TearDown();
    }
    int mainTreeLeaves() const
    {
        int leaves = 0;
        // Reads the real window's tree, not the fixture's m_tree.
        QTreeWidget* tree = m_main->tvTreeView();
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            leaves += tree->topLevelItem(i)->childCount();
        return leaves;
    }
    std::unique_ptr<mdiKonfo> m_main;
};

TEST_F(MainWindowFiles, NewCloseAndOpenThroughTheMenus)
{
    mdiKonfo& w = *m_main;
    m_dialogs.queueSaveFile(path(QStringLiteral("site")));
    queueNewFile(QStringLiteral("Germany"), QStringLiteral("1234"), QStringLiteral("1234"));
    w.mnuFile_Click(0);
    ASSERT_TRUE(QFileInfo::exists(path(QStringLiteral("site.QVM"))));
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.mnuFile(0)->isEnabled());  // New and Open are off in state 2
    EXPECT_TRUE(w.mnuFile(2)->isEnabled());   // Close is on
    EXPECT_GT(mainTreeLeaves(), 200);
    EXPECT_TRUE(w.statusPanel(2).startsWith(QStringLiteral("site.QVM")));
    EXPECT_EQ(w.statusPanel(3), QStringLiteral("Germany"));

    w.mnuFile_Click(2);  // Close
    EXPECT_EQ(mainTreeLeaves(), 0);
    EXPECT_FALSE(gDbConfig);

    // The file now has its suffix, so it is opened by its full name, and its passcode is asked
    // before the tree returns.
    m_dialogs.queueOpenFile(path(QStringLiteral("site.QVM")));
    queuePasscodes({QStringLiteral("1234")});
    w.mnuFile_Click(1);
    EXPECT_TRUE(modalShown(QStringLiteral("frmPW")));
    EXPECT_TRUE(w.mnuFile(2)->isEnabled());
    EXPECT_GT(mainTreeLeaves(), 200);
    EXPECT_EQ(w.statusPanel(3), QStringLiteral("Germany"));
}

TEST_F(MainWindowFiles, TheTreeLayoutButtonRedrawsTheTree)
{
    createFile(QStringLiteral("layout"));
    mdiKonfo& w = *m_main;
    const bool before = gTreeMode;
    // The key is taken before the click, because the redraw replaces the top-level items; a
    // different first key shows that the groups were rebuilt, not just the flag switched.
    const QString firstGroup = TreeNodeKey(w.tvTreeView()->topLevelItem(0));
    w.tbrMmc_ButtonClick(5);  // Change
    EXPECT_NE(gTreeMode, before);
    EXPECT_NE(TreeNodeKey(w.tvTreeView()->topLevelItem(0)), firstGroup);
    EXPECT_EQ(w.lblMode()->text(), text(gTreeMode ? 6000 : 6001));
}

} // namespace
} // namespace q40::test
