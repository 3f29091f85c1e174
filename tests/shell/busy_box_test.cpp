// The busy box: shown over the disabled main window, its Cancel usable all the same, ending a
// wait for the telephone system as failed.
#include "core/link_request.h"
#include "core/ui/busy_box.h"
#include "platform/timing.h"
#include "shell_fixture.h"
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace q40;

namespace {

class BusyBoxTest : public ShellTest {};

TEST_F(BusyBoxTest, ShowDisablesTheMainWindowAndHideEnablesIt)
{
    mdiKonfo& w = load();
    frmDispMsg* box = w.busyBox();
    ShowWaitMessage(QStringLiteral("Connecting"), QString());
    EXPECT_FALSE(w.isEnabled());
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->aniMessage()->isRunning());
    EXPECT_EQ(box->lblDispMsg(0)->text(), QStringLiteral("Connecting  "));
    EXPECT_EQ(box->lblDispMsg(1)->text(), QStringLiteral("  "));   // an empty line shows its two blanks
    EXPECT_FALSE(box->cmdCancel()->isVisible());
    EXPECT_EQ(box->prgLoad()->value(), 0);

    SetWaitProgressMax(40);
    SetWaitProgress(25);
    SetWaitFirstLine(QStringLiteral("Item 25"));
    EXPECT_EQ(box->lblDispMsg(0)->text(), QStringLiteral("Item 25"));
    EXPECT_EQ(box->prgLoad()->value() * 40, box->prgLoad()->maximum() * 25);

    // Shown again while up: the texts and the progress start over, the maximum stays.
    ShowWaitMessage(QStringLiteral("Saving"), QStringLiteral("Please wait"));
    EXPECT_EQ(box->lblDispMsg(1)->text(), QStringLiteral("Please wait  "));
    EXPECT_EQ(box->prgLoad()->value(), 0);
    EXPECT_EQ(CurrentWaitMessage().progressMax, 40);

    SetWaitProgress(10);
    HideWaitMessage();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->aniMessage()->isRunning());
    EXPECT_EQ(box->prgLoad()->value(), 0);
}

// The caption says what the box waits for where the operation says it; else the program's name,
// and a caption given ends with the box.
TEST_F(BusyBoxTest, TheCaptionSaysWhatTheBoxWaitsFor)
{
    mdiKonfo& w = load();
    frmDispMsg* box = w.busyBox();
    ShowWaitMessage(QStringLiteral("Connecting"), QString());
    EXPECT_EQ(box->windowTitle(), text(112));
    SetWaitTitle(QStringLiteral("Reading"));
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Reading"));
    HideWaitMessage();
    ShowWaitMessage(QStringLiteral("Connecting"), QString());
    EXPECT_EQ(box->windowTitle(), text(112));
}

TEST_F(BusyBoxTest, CancelStaysUsableWhileTheMainWindowIsDisabled)
{
    mdiKonfo& w = load();
    frmDispMsg* box = w.busyBox();
    ShowWaitMessage(QStringLiteral("Fetching"), QStringLiteral("Please wait"));
    SetWaitCancelVisible(true);
    ASSERT_FALSE(w.isEnabled());
    EXPECT_TRUE(box->cmdCancel()->isVisible());
    EXPECT_TRUE(box->cmdCancel()->isEnabled());
    EXPECT_EQ(box->cmdCancel()->text(), text(144));
}

TEST_F(BusyBoxTest, CancelEndsTheWaitAsFailed)
{
    mdiKonfo& w = load();
    frmDispMsg* box = w.busyBox();
    ShowWaitMessage(QStringLiteral("Fetching"), QStringLiteral("Please wait"));
    SetWaitCancelVisible(true);

    // A request waits for its reply, with the reply timer running; the user presses Cancel.
    LinkRequest request;
    request.replyOk = true;
    const AwaitedRequest awaited(request);
    tmrMsgWait().start();
    QTimer::singleShot(0, box->cmdCancel(), [box] { QTest::mouseClick(box->cmdCancel(), Qt::LeftButton); });
    const bool ended = timing::waitUntil([&request] { return request.replyReceived; }, 5000);

    EXPECT_TRUE(ended);
    EXPECT_FALSE(request.replyOk);
    EXPECT_TRUE(request.cancelled);
    EXPECT_FALSE(tmrMsgWait().isActive());
    EXPECT_FALSE(box->cmdCancel()->isEnabled());   // until the box is unloaded

    HideWaitMessage();
    ShowWaitMessage(QStringLiteral("Again"), QString());
    SetWaitCancelVisible(true);
    EXPECT_TRUE(box->cmdCancel()->isEnabled());
    EXPECT_TRUE(w.isVisible());
}

// A modal window (the import window reads its workbooks under the box) blocks input to every
// window that is not its own: the box is kept above it, so its Cancel takes a click as the window
// system delivers it.
TEST_F(BusyBoxTest, CancelTakesAClickOverAModalWindow)
{
    mdiKonfo& w = load();
    frmDispMsg* box = w.busyBox();
    QDialog modal(&w);
    modal.setWindowModality(Qt::ApplicationModal);
    modal.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
    ShowWaitMessage(QStringLiteral("Reading"), QStringLiteral("Please wait"));
    SetWaitCancelVisible(true);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
    QPushButton* cancel = box->cmdCancel();
    QTest::mouseClick(box->windowHandle(), Qt::LeftButton, {}, cancel->mapTo(box, cancel->rect().center()));
    EXPECT_TRUE(CurrentWaitMessage().cancelPressed);
    HideWaitMessage();
}

TEST_F(BusyBoxTest, HideWithoutABoxIsHarmless)
{
    mdiKonfo& w = load();
    HideWaitMessage();
    EXPECT_TRUE(w.isEnabled());
    EXPECT_FALSE(w.busyBox()->isVisible());
}

TEST_F(BusyBoxTest, WithoutAWindowTheStateIsKept)
{
    // The link's tests run without a main window: the box's state still answers.
    ShowWaitMessage(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_TRUE(CurrentWaitMessage().shown);
    EXPECT_EQ(CurrentWaitMessage().firstLine, QStringLiteral("a  "));
    CancelWait();
    EXPECT_TRUE(CurrentWaitMessage().cancelPressed);
    HideWaitMessage();
    EXPECT_FALSE(CurrentWaitMessage().shown);
    EXPECT_TRUE(CurrentWaitMessage().cancelEnabled);
    EXPECT_FALSE(CurrentWaitMessage().cancelPressed);
}

} // namespace
