// Option > File Upload as a user takes it: from on-line after the question, and from a file open
// off-line through going on-line with the passcode; the window lists the simulator's storage,
// and after Close the program is closed, without a file and off-line.
#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/wait_message.h"
#include "fileupload/ui/frm_file_upload.h"
#include "fileupload/upload_form.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "q40sim/simulator.h"
#include "fileupload/file_upload_commands.h"
#include "shell/ui/frm_pw.h"
#include "shell/ui/mdi_konfo.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>
#include "common/program_db_copies.h"

namespace q40::test {
namespace {

using dialogs::MsgResult;
using dialogs::PromptKind;

// Both tests trigger the menu action and let queued answers drive the dialogs it opens. The
// window's answer fills a list owned by the test, which is compared once the trigger has returned.
class FileUploadRoad : public OnLineSheetTest {
protected:
    void seedSystem(db::Database&) override {}   // the template as it is
    // The simulator's program storage holds two files; the simulator is the site chosen before.
    void prepareProgram() override
    {
        OnLineSheetTest::prepareProgram();
        sim_.editProgramStorage([](q40sim::ProgramStorage& s) {
            s.addFile({QStringLiteral("GUV100.ZPG"), QByteArray(1000, 'g'), QStringLiteral("2026/01/05")});
            s.addFile({QStringLiteral("PRI7.ZPG"), QByteArray(70, 'p'), QStringLiteral("2026/01/06")});
        });
        // The storage is filled and port 5003 redirected before a test starts, so the upload
        // window's connection reaches the simulator instead of a real system.
        link::SetPortRedirect(5003, sim_.filePort());
        gIpAddr = QStringLiteral("127.0.0.1");
        gSiteName = QStringLiteral("Simulator");
    }
    void TearDown() override
    {
        // A test that stops early can leave the window loaded, so it is unloaded before the base
        // fixture takes down what it set up. The pending flag is a global and is cleared so that
        // it cannot leak into the next test.
        UnloadFileUploadDialog();
        OnLineSheetTest::TearDown();
        gFileUploadPending = false;
    }

    // The upload window as the user finds it: the names listed, then Close.
    void queueUploadWindow(QStringList* listed)
    {
        // The answer runs later, when the dialog opens, and writes through the captured pointer,
        // so the list must outlive the menu trigger.
        dialogs_.queueModal([listed](QObject* form) {
            auto* window = qobject_cast<frmFileUpload*>(form);
            EXPECT_NE(window, nullptr);
            fileupload::UploadForm* model = fileupload::LoadedUploadForm();
            // An EXPECT does not stop the function, and an ASSERT cannot be used in a lambda that
            // returns a value, so a wrong or missing form is left here by hand.
            if (!window || !model)
                return 0;
            model->activate();
            // Row 0 is skipped; the file names are expected from row 1 on.
            for (int row = 1; row < model->grdList().rows(); ++row)
                *listed << model->grdList().textMatrix(row, fileupload::UploadForm::ColName);
            model->cmdCloseClick();
            return 1;
        });
    }
    bool windowShown() const
    {
        // The prompts are a record of what was shown, so this still answers true after the window
        // has closed.
        for (const auto& p : dialogs_.prompts(PromptKind::Modal))
            if (p.formName == QLatin1String("frmFileUpload"))
                return true;
        return false;
    }
};

TEST_F(FileUploadRoad, FromOnLineAfterTheQuestion)
{
    queuePasscodes();
    window_->mnuLink(0)->trigger();
    ASSERT_TRUE(gOnLine);

    // The answer must be queued before the trigger, because the question is asked and answered
    // inside that call.
    dialogs_.queueMessage(MsgResult::No);
    window_->mnuOption(1)->trigger();
    // This count is taken after the No and before the second attempt, which asks the same question
    // again.
    EXPECT_EQ(countMessages(2232, 112), 1);
    EXPECT_TRUE(gOnLine) << "No leaves the session on";
    EXPECT_FALSE(windowShown());

    QStringList listed;
    dialogs_.queueMessage(MsgResult::Yes);
    queueUploadWindow(&listed);
    window_->mnuOption(1)->trigger();
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(listed, (QStringList{"GUV100.ZPG", "PRI7.ZPG"}));
    EXPECT_FALSE(gOnLine);
    EXPECT_EQ(gDbConfig, nullptr);
    EXPECT_EQ(statusPanel(1), StatusPanelTexts(kStateClosed)[0]);
    EXPECT_EQ(fileupload::LoadedUploadForm(), nullptr) << "Close unloads the window";
    EXPECT_FALSE(gFileUploadPending);
}

TEST_F(FileUploadRoad, FromOffLineThroughThePasscode)
{
    // A configuration file open off-line.
    const QString file = dir_.filePath(QStringLiteral("customer.QVM"));
    ASSERT_TRUE(CopyProgramDb(QStringLiteral("init_Q40.mdb"), file));
    {
        // The inner block closes this connection before the program opens the same file. The
        // passcode written here is the one the queued dialog types in below.
        auto db = db::Database::open(file);
        db->execute(QStringLiteral("UPDATE file_info SET passcode = '1234'"));
    }
    dialogs_.queueOpenFile(file);
    dialogs_.queueModal([](QObject* form) {
        auto* dialog = qobject_cast<frmPW*>(form);
        if (!dialog)
            return 0;
        dialog->txtPassword()->setText(QStringLiteral("1234"));
        dialog->cmdOk()->click();
        return dialog->result();
    });
    window_->mnuFile(1)->trigger();
    ASSERT_TRUE(gDbConfig) << "the file is open";
    EXPECT_FALSE(window_->mnuOption(1)->isEnabled()) << "no program-file upload with a file open";
    // The file has to be closed first, since the upload action is enabled again only when no
    // configuration is open.
    window_->mnuFile(2)->trigger();
    ASSERT_EQ(gDbConfig, nullptr);
    ASSERT_TRUE(window_->mnuOption(1)->isEnabled());

    QStringList listed;
    // The passcodes are queued ahead of the upload window because the trigger goes on-line first
    // and opens the window after that.
    queuePasscodes();
    queueUploadWindow(&listed);
    window_->mnuOption(1)->trigger();
    EXPECT_EQ(countMessages(2232, 112), 0) << "no question while going on-line for the upload";
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(listed, (QStringList{"GUV100.ZPG", "PRI7.ZPG"}));
    // The session was opened only for the upload, and closing the window ends it, leaving the same
    // closed state as the on-line road.
    EXPECT_FALSE(gOnLine);
    EXPECT_EQ(gDbConfig, nullptr);
    EXPECT_EQ(statusPanel(1), StatusPanelTexts(kStateClosed)[0]);
    EXPECT_FALSE(gFileUploadPending);
}

} // namespace
} // namespace q40::test
