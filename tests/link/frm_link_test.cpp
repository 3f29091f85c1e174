// The site list window over its form: captions, button states, and the modal road in.
#include "link/ui/frm_link.h"
#include "link_fixture.h"

#include <QImage>
#include <QPushButton>

namespace q40::test {
namespace {

class FrmLinkWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        gDbSheetInfo = db::Database::open(programDbPath("SheetInfo_Q40.mdb"), true);
        ResetLanguageCache();
        gDbLink = db::Database::create(dir.filePath(QStringLiteral("LinkInfo_Q40.mdb")));
        gDbLink->execute(QStringLiteral("CREATE TABLE comm_info (address TEXT(255), port TEXT(21), kind BYTE, upgrade BIT)"));
        gDbLink->execute(QStringLiteral("INSERT INTO comm_info (address, port, kind) VALUES ('Lab', '10.0.0.1', 1)"));
        // The address is global; one left by another test could satisfy the check that OK stored
        // it.
        gIpAddr.clear();
    }
    void TearDown() override
    {
        // The databases are closed here, before the `dir` member is destroyed and its folder
        // removed.
        gDbLink.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
    }

    // Finds a button by its `tag` property, compared as text, and returns null when none carries
    // it.
    static QPushButton* button(QWidget* window, int tag)
    {
        for (auto* b : window->findChildren<QPushButton*>())
            if (b->property("tag").toString() == QString::number(tag))
                return b;
        return nullptr;
    }

    QTemporaryDir dir;
    // Must stay declared before `scope`, which refers to it: members are destroyed in reverse
    // order, so the scope ends first.
    dialogs::ScriptedDialogs scripted;
    dialogs::ScopedDialogs scope{scripted};
};

TEST_F(FrmLinkWindow, OpensWithItsCaptionsAndOnlyTheAlwaysUsableButtonsEnabled)
{
    frmLink window;
    EXPECT_EQ(window.windowTitle(), text(190));
    // `simplified()` trims the ends and reduces runs of white space to one blank, so equality
    // proves that the caption has neither.
    EXPECT_EQ(window.windowTitle(), window.windowTitle().simplified()) << "one blank between words";
    ASSERT_TRUE(button(&window, 191));
    EXPECT_EQ(button(&window, 191)->text(), text(191));
    EXPECT_EQ(button(&window, 215)->text(), text(215));
    EXPECT_FALSE(button(&window, 211)->isEnabled());   // Apply
    EXPECT_FALSE(button(&window, 213)->isEnabled());   // Update
    EXPECT_FALSE(button(&window, 214)->isEnabled());   // Delete
    EXPECT_FALSE(button(&window, 212)->isEnabled());   // Find: fewer than 11 sites
    // One stored site makes two rows. The site is in row 1, which is why the tests move the cursor
    // to (1, 1).
    EXPECT_EQ(window.form().grdList().rows(), 2);

    window.form().grdList().userMoveCursor(1, 1);
    window.form().grdList().fireClick();
    EXPECT_TRUE(button(&window, 214)->isEnabled());
}

TEST_F(FrmLinkWindow, TheLinkMenuShowsItModallyAndOkStoresTheSite)
{
    // The answer has to be queued before the dialog is shown, since it runs in place of the user
    // while `ShowSiteListDialog` is busy. It selects the site first and then presses the button,
    // so that there is an address to store.
    scripted.queueModal([](QObject* form) {
        auto* window = qobject_cast<frmLink*>(form);
        // For any other form the answer is -1 and nothing is pressed, so the address checks below
        // fail.
        if (!window)
            return -1;
        window->form().grdList().userMoveCursor(1, 1);
        window->form().cmdSelectClick();
        button(window, 191)->click();
        return window->result();
    });
    ShowSiteListDialog();
    // Stops the test unless there was exactly one modal prompt, as the next line indexes it.
    ASSERT_EQ(scripted.prompts(dialogs::PromptKind::Modal).size(), 1);
    EXPECT_EQ(scripted.prompts(dialogs::PromptKind::Modal)[0].formName, QStringLiteral("frmLink"));
    EXPECT_EQ(gIpAddr, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(gSiteName, QStringLiteral("Lab"));
}

// Run with Q40_SCREENSHOT_DIR=/some/folder to keep a picture of the window.
TEST_F(FrmLinkWindow, DrawsItsThreeAreas)
{
    gDbLink->execute(QStringLiteral("INSERT INTO comm_info (address, port, kind) VALUES ('Head office', '192.168.1.10', 1)"));
    // Set before the window is built, so that it opens with the first site's address already
    // current.
    gIpAddr = QStringLiteral("10.0.0.1");
    frmLink window;
    window.show();
    const QImage picture = window.grab().toImage();
    EXPECT_GT(picture.width(), 400);
    // An unset variable reads as empty, so an ordinary run writes no picture and checks only the
    // width.
    const QString folder = qEnvironmentVariable("Q40_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        picture.save(folder + QStringLiteral("/frmLink.png"));
}

} // namespace
} // namespace q40::test
