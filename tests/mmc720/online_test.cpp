// MMC 724 and 722 on-line: the sheets show what the simulated telephone system holds, and a
// saved change is in the system afterwards.
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/mmc_list.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/wait_message.h"
#include "link/link_socket.h"
#include "link/link_session.h"
#include "link/ui/frm_link.h"
#include "mmc/mmc_groups.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "platform/ui/grid_view.h"
#include "q40sim/simulator.h"
#include "shell/targets.h"
#include "shell/ui/frm_pw.h"
#include "shell/ui/mdi_konfo.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include "common/test_paths.h"

namespace q40::test {
namespace {

constexpr int kPhonePort = 16;
constexpr int kDigitalPhone = 1;

QString programDbPath(const char* name)
{
    return (q40::test::programDir() + QStringLiteral("/DB_Q40/")) + QLatin1String(name);
}

class OnLine720 : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
        savedTimeScale_ = qgetenv("Q40_TIME_SCALE");
        qputenv("Q40_TIME_SCALE", "0.1");   // replies get 3 s; nothing here waits for a time-out
        ASSERT_TRUE(dir_.isValid());
        gDbSheetInfo = db::Database::open(programDbPath("SheetInfo_Q40.mdb"), true);
        ResetLanguageCache();
        resetGlobals();
        QDir().mkpath(QFileInfo(paths::linkDbPath()).path());
        QFile::remove(paths::linkDbPath());
        CreateLinkDatabase(paths::linkDbPath());
        gDbLink = db::Database::open(paths::linkDbPath());
        RegisterMmcGroups();

        // The system: a digital phone 201 on a card, with a key programmed.
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        ASSERT_TRUE(QFile::copy(programDbPath("init_Q40.mdb"), system));
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto db = db::Database::open(system);
            db->execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 1, 1, 0)"), {kPhonePort, kDigitalPhone});
            db->execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, '201', '301')"), {kPhonePort});
            db->execute(QStringLiteral("INSERT INTO 722 VALUES (?, 0, 3, -1)"), {kPhonePort});
        }
        q40sim::Simulator::Options options;
        options.configPath = system;
        options.referencePath = programDbPath("SheetInfo_Q40.mdb");
        q40sim::Identity id;
        id.passcode = QStringLiteral("4321");
        options.identity = id;
        QString error;
        ASSERT_TRUE(sim_.start(options, &error)) << error.toStdString();
        link::SetPortRedirect(link::kLinkPort, sim_.linkPort());
        link::SetPortRedirect(link::kReloginPort, sim_.reloginPort());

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
        resetGlobals();
        if (savedTimeScale_.isEmpty())
            qunsetenv("Q40_TIME_SCALE");
        else
            qputenv("Q40_TIME_SCALE", savedTimeScale_);
    }

    static void resetGlobals()
    {
        gLangIndex = 0;
        gUserMode = 0;
        gOnLine = false;
        gTransferMode = 0;
        gSelectedMmc.clear();
        gOpenSheetCount = 0;
        gFilePath.clear();
        gPortBase = false;
        gDbVersion = 411;
        gSystemVersion = 411;
        gCountryId = 1;
        gIpAddr.clear();
        gSiteName.clear();
        gMmcList.clear();
        gLinkCancel = false;
        gReplyOk = false;
        gReplyReceived = false;
    }

    // Link > Site List with the simulator's address, then Link > On-Line with its passcode.
    void goOnLine()
    {
        dialogs_.queueModal([this](QObject* form) {
            auto* window = qobject_cast<frmLink*>(form);
            if (!window)
                return 0;
            window->form().txtAddr().setText(QStringLiteral("Simulator"));
            window->form().txtTel().setText(QStringLiteral("127.000.000.001"));
            dialogs_.queueMessage(dialogs::MsgResult::Yes);
            window->form().cmdAddClick();
            window->form().cmdOkClick();
            return window->result();
        });
        window_->mnuLink(5)->trigger();
        dialogs_.queueModal([](QObject* form) {
            auto* dialog = qobject_cast<frmPW*>(form);
            if (!dialog)
                return 0;
            dialog->txtPassword()->setText(QStringLiteral("4321"));
            dialog->cmdOk()->click();
            return dialog->result();
        });
        window_->mnuLink(0)->trigger();
    }

    // Chooses the MMC in the tree and presses Enter there.
    FrmChild* openFromTree(const QString& title)
    {
        QTreeWidget* tree = window_->tvTreeView();
        const auto found = tree->findItems(title, Qt::MatchStartsWith | Qt::MatchRecursive);
        if (found.isEmpty())
            return nullptr;
        tree->setCurrentItem(found.first());
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        QApplication::processEvents();
        return dynamic_cast<FrmChild*>(ActiveSheetWindow());
    }

    QByteArray savedTimeScale_;
    QTemporaryDir dir_;
    q40sim::Simulator sim_;
    dialogs::ScriptedDialogs dialogs_;
    dialogs::ScopedDialogs scope_{dialogs_};
    std::unique_ptr<mdiKonfo> window_;
};


// The row of a port in the system's table.
QVariantList systemRow(const std::vector<QVariantList>& rows, int port, int key = -1)
{
    for (const QVariantList& row : rows) {
        if (row.value(0).toInt() == port && (key < 0 || row.value(1).toInt() == key))
            return row;
    }
    return {};
}

TEST_F(OnLine720, NumberPlanAndKeysShowTheSystemsValuesAndSendASavedChange)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);

    FrmChild* plan = openFromTree(QStringLiteral("724 "));
    ASSERT_NE(plan, nullptr);
    GridModel& grid = plan->grdForm();
    const int row = grid.findRow(QString::number(kPhonePort), 0);
    ASSERT_GE(row, 0);
    EXPECT_EQ(grid.textMatrix(row, 5), QStringLiteral("201"));
    EXPECT_EQ(grid.textMatrix(row, 6), QStringLiteral("301"));
    grid.setTextMatrix(row, 5, QStringLiteral("205"));
    plan->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*plan), SaveOutcome::Saved);
    EXPECT_TRUE(gReplyOk);
    EXPECT_EQ(systemRow(sim_.configRows(QStringLiteral("724")), kPhonePort).value(2).toString(), QStringLiteral("205"));
    CloseAllSheets();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    FrmChild* keys = openFromTree(QStringLiteral("722 "));
    ASSERT_NE(keys, nullptr);
    ASSERT_GT(keys->grdForm().rows(), 1);
    EXPECT_EQ(keys->grdForm().textMatrix(1, 1), QStringLiteral("DND"));
    keys->grdForm().setTextMatrix(1, 1, QStringLiteral("HOLD"));
    keys->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*keys), SaveOutcome::Saved);
    EXPECT_TRUE(gReplyOk);
    EXPECT_EQ(systemRow(sim_.configRows(QStringLiteral("722")), kPhonePort, 0).value(2).toInt(), 13);
}

} // namespace
} // namespace q40::test
