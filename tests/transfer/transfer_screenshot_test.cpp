// Renders the item selection, the transfer window after a verified upload with one "Not Same" item, and the table view
// that item opens, so that a person can look at them. Set Q40_SCREENSHOT_DIR to keep the pictures.
#include "transfer/load_form.h"
#include "transfer/select_item_form.h"
#include "transfer/table_compare_form.h"
#include "transfer/ui/frm_select_item.h"
#include "transfer/transfer_windows.h"
#include "transfer/ui/transfer_views.h"
#include "transfer_link_fixture.h"
#include <QApplication>
#include <QDir>
#include <QWidget>

namespace q40::test {
namespace {

using namespace transfer;

// Hidden windows are passed over, because Qt still lists a closed window until it is deleted. The
// result is borrowed, and null when no visible window has the name.
QWidget* topLevel(const QString& name)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            return w;
    return nullptr;
}

// Pending events run first so that the picture shows the finished layout. Without
// Q40_SCREENSHOT_DIR the picture goes to a temporary directory that disappears on return, so the
// saving is still checked. A failed ASSERT here leaves only this function; the calling test goes
// on.
void save(QWidget* window, const QString& name)
{
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QByteArray dir = qgetenv("Q40_SCREENSHOT_DIR");
    QTemporaryDir scratch;
    const QString path = QDir(dir.isEmpty() ? scratch.path() : QString::fromLocal8Bit(dir)).filePath(name);
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

class TransferScreens : public TransferOnLine {
protected:
    // The views are set for the whole process, so they are emptied here for the tests that follow.
    // The base TearDown has to be called by hand, or the link, the simulator and the time scale
    // would stay as this test left them.
    void TearDown() override
    {
        SetTransferWindowViews({});
        TransferOnLine::TearDown();
    }
};

TEST_F(TransferScreens, TheSelectionTheProgressWindowAfterAVerifiedUploadAndTheTableItOpens)
{
    InstallTransferWindowViews();
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    // This altered byte is what makes item 144 come out as not same; the row search further down
    // depends on it.
    sim.scriptReadBack(144, q40sim::ReadBackFault::AlterByte, 1, 4);  // the card of cabinet 0, slot 0
    gTransferMode = 1;
    // Carries the pressed button out of the block, so that the selection window is destroyed
    // before the job runs.
    int pressed = -1;
    {
        frmSelectItem selection;
        selection.show();
        save(&selection, QStringLiteral("transfer_select.png"));
        selection.form().chkAll_Click(false);
        selection.form().chkUpload_Click(true);
        save(&selection, QStringLiteral("transfer_select_cleared.png"));
        selection.form().cmdButton_Click(0);
        pressed = selection.form().pressedButton();
    }
    RunTransferJob(pressed);

    QWidget* window = topLevel(QStringLiteral("frmLoad"));
    ASSERT_NE(window, nullptr);
    save(window, QStringLiteral("transfer_verified.png"));

    LoadForm* form = CurrentLoadForm();
    ASSERT_NE(form, nullptr);
    // Row 0 is skipped as the heading. The loop does not stop at a match, so the last "Not Same"
    // row would stay selected; with one altered item there is one to find.
    for (int r = 1; r < form->grdMMC().rows(); ++r)
        if (form->grdMMC().textMatrix(r, 1) == LoadForm::kNotSame)
            form->grdMMC().select(r, 1);
    form->grdMMC_DblClick();
    QWidget* view = topLevel(QStringLiteral("frmData"));
    ASSERT_NE(view, nullptr);
    // The transfer window is blocked while the table view is open, and is released once the view
    // has closed and its events have run.
    EXPECT_FALSE(window->isEnabled());
    save(view, QStringLiteral("transfer_table_view.png"));
    view->close();
    QApplication::processEvents();
    EXPECT_TRUE(window->isEnabled());
}

TEST_F(TransferScreens, TheTransferWindowIsTitledByItsJob)
{
    InstallTransferWindowViews();
    // Each pair holds a transfer mode and the number of the title text that LoadTitleString looks
    // up for it.
    for (const auto& [mode, title] : {std::pair{1, 433}, std::pair{2, 434}}) {
        gTransferMode = std::uint8_t(mode);
        OpenLoadForm();
        QWidget* window = topLevel(QStringLiteral("frmLoad"));
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), LoadTitleString(title)) << "transfer mode " << mode;
        // The window must be gone before the next round, since topLevel searches by name and could
        // return the old one with the previous title.
        CloseLoadForm();
        QApplication::processEvents();
    }
    gTransferMode = 0;
}

} // namespace
} // namespace q40::test
