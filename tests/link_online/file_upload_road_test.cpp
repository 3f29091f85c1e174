// Option > File Upload as a user takes it: from on-line after the question, and from a file open
// off-line through going on-line with the passcode; the window lists the simulator's storage,
// and after Close the program is closed, without a file and off-line.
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
#include "shell/targets.h"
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
#include "common/test_paths.h"

namespace q40::test {
namespace {

using dialogs::MsgResult;
using dialogs::PromptKind;

QString programDbPath(const char* name)
{
    return (q40::test::programDir() + QStringLiteral("/DB_Q40/")) + QLatin1String(name);
}

class FileUploadRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
        savedTimeScale_ = qgetenv("Q40_TIME_SCALE");
        qputenv("Q40_TIME_SCALE", "0.1");
        ASSERT_TRUE(dir_.isValid());
        gDbSheetInfo = db::Database::open(programDbPath("SheetInfo_Q40.mdb"), true);
        ResetLanguageCache();
        QDir().mkpath(QFileInfo(paths::linkDbPath()).path());
        QFile::remove(paths::linkDbPath());
        CreateLinkDatabase(paths::linkDbPath());
        gDbLink = db::Database::open(paths::linkDbPath());

        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        QFile::copy(programDbPath("init_Q40.mdb"), system);
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        q40sim::Simulator::Options options;
        options.configPath = system;
        options.referencePath = programDbPath("SheetInfo_Q40.mdb");
        q40sim::Identity id;
        id.passcode = QStringLiteral("4321");
        options.identity = id;
        QString error;
        ASSERT_TRUE(sim_.start(options, &error)) << error.toStdString();
        sim_.editProgramStorage([](q40sim::ProgramStorage& s) {
            s.addFile({QStringLiteral("GUV100.ZPG"), QByteArray(1000, 'g'), QStringLiteral("2026/01/05")});
            s.addFile({QStringLiteral("PRI7.ZPG"), QByteArray(70, 'p'), QStringLiteral("2026/01/06")});
        });
        link::SetPortRedirect(link::kLinkPort, sim_.linkPort());
        link::SetPortRedirect(link::kReloginPort, sim_.reloginPort());
        link::SetPortRedirect(5003, sim_.filePort());
        gIpAddr = QStringLiteral("127.0.0.1");
        gSiteName = QStringLiteral("Simulator");

        window_ = std::make_unique<mdiKonfo>();
        window_->Form_Load(QString());
        window_->resize(1200, 800);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    void TearDown() override
    {
        if (CurrentWaitMessage().shown)
            HideWaitMessage();
        UnloadFileUploadDialog();
        CloseAllSheets();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        link::ShutdownLink();
        link::ClearPortRedirects();
        sim_.stop();
        window_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        gDbConfig.reset();
        gDbLink.reset();
        gDbSheetInfo.reset();
        ResetLanguageCache();
        gOnLine = false;
        gFileUploadPending = false;
        gFilePath.clear();
        gIpAddr.clear();
        gSiteName.clear();
        qputenv("Q40_TIME_SCALE", savedTimeScale_);
    }

    void queuePasscode()
    {
        dialogs_.queueModal([](QObject* form) {
            auto* dialog = qobject_cast<frmPW*>(form);
            EXPECT_NE(dialog, nullptr);
            if (!dialog)
                return 0;
            dialog->txtPassword()->setText(QStringLiteral("4321"));
            dialog->cmdOk()->click();
            return dialog->result();
        });
    }
    // The upload window as the user finds it: the names listed, then Close.
    void queueUploadWindow(QStringList* listed)
    {
        dialogs_.queueModal([listed](QObject* form) {
            auto* window = qobject_cast<frmFileUpload*>(form);
            EXPECT_NE(window, nullptr);
            fileupload::UploadForm* model = fileupload::LoadedUploadForm();
            if (!window || !model)
                return 0;
            model->activate();
            for (int row = 1; row < model->grdList().rows(); ++row)
                *listed << model->grdList().textMatrix(row, fileupload::UploadForm::ColName);
            model->cmdCloseClick();
            return 1;
        });
    }
    QString statusPanel(int panel) const { return window_->sbStatusBar(panel)->text(); }
    int countMessages(int prompt, int title) const
    {
        int n = 0;
        for (const auto& p : dialogs_.prompts(PromptKind::MessageBox))
            n += p.prompt.contains(LoadTitleString(prompt)) && p.title == LoadTitleString(title);
        return n;
    }
    bool windowShown() const
    {
        for (const auto& p : dialogs_.prompts(PromptKind::Modal))
            if (p.formName == QLatin1String("frmFileUpload"))
                return true;
        return false;
    }

    QByteArray savedTimeScale_;
    QTemporaryDir dir_;
    q40sim::Simulator sim_;
    dialogs::ScriptedDialogs dialogs_;
    dialogs::ScopedDialogs scope_{dialogs_};
    std::unique_ptr<mdiKonfo> window_;
};

TEST_F(FileUploadRoad, FromOnLineAfterTheQuestion)
{
    queuePasscode();
    window_->mnuLink(0)->trigger();
    ASSERT_TRUE(gOnLine);

    dialogs_.queueMessage(MsgResult::No);
    window_->mnuOption(1)->trigger();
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
    QFile::copy(programDbPath("init_Q40.mdb"), file);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    {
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
    window_->mnuFile(2)->trigger();
    ASSERT_EQ(gDbConfig, nullptr);
    ASSERT_TRUE(window_->mnuOption(1)->isEnabled());

    QStringList listed;
    queuePasscode();
    queueUploadWindow(&listed);
    window_->mnuOption(1)->trigger();
    EXPECT_EQ(countMessages(2232, 112), 0) << "no question while going on-line for the upload";
    EXPECT_TRUE(windowShown());
    EXPECT_EQ(listed, (QStringList{"GUV100.ZPG", "PRI7.ZPG"}));
    EXPECT_FALSE(gOnLine);
    EXPECT_EQ(gDbConfig, nullptr);
    EXPECT_EQ(statusPanel(1), StatusPanelTexts(kStateClosed)[0]);
    EXPECT_FALSE(gFileUploadPending);
}

} // namespace
} // namespace q40::test
