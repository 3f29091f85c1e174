// MMC 741 and 761 on-line: the sheets show what the simulated telephone system holds, and a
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

namespace q40::test {
namespace {

constexpr int kPhonePort = 16;
constexpr int kDigitalPhone = 1;

QString programDbPath(const char* name)
{
    return QStringLiteral(Q40_PROGRAM_DIR "/DB_Q40/") + QLatin1String(name);
}

class OnLine740 : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", Q40_PROGRAM_DIR);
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

        // The system: a digital phone 201 on a card, its tenant option, and the first rate of
        // tenant 0.
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        ASSERT_TRUE(QFile::copy(programDbPath("init_Q40.mdb"), system));
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto db = db::Database::open(system);
            db->execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 1, 1, 0)"), {kPhonePort, kDigitalPhone});
            db->execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, '201', '301')"), {kPhonePort});
            db->execute(QStringLiteral("INSERT INTO 741 VALUES (?, 0, 0)"), {kPhonePort});
            db->execute(QStringLiteral("INSERT INTO 761 VALUES (0, 2, 0, 1207, 'Local')"));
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

struct OnLineCase {
    const char* title;          // the tree entry
    int row;
    int col;
    QString fromSystem;         // what the sheet shows of the system's record
    QString changed;
    int keyField;               // the system's record: this field holds `key`
    int key;
    int field;                  // where the system keeps the change
    QVariant inSystem;
};

TEST_F(OnLine740, SheetsShowTheSystemsValuesAndSendASavedChange)
{
    goOnLine();
    ASSERT_TRUE(gOnLine);
    const OnLineCase cases[] = {
        {"741 ", 1, 2, "DENY", "ALLOW", 0, kPhonePort, 2, 1},
        {"761 ", 1, 2, "12.070", "3.125", 2, 0, 3, 312},
    };
    for (const OnLineCase& c : cases) {
        SCOPED_TRACE(c.title);
        FrmChild* sheet = openFromTree(QString::fromUtf8(c.title));
        ASSERT_NE(sheet, nullptr);
        GridModel& grid = sheet->grdForm();
        ASSERT_GT(grid.rows(), c.row);
        EXPECT_EQ(grid.textMatrix(c.row, c.col), c.fromSystem);
        grid.setTextMatrix(c.row, c.col, c.changed);
        sheet->setSheetChanged(true);
        ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
        EXPECT_TRUE(gReplyOk);
        const QString table = QString::fromUtf8(c.title).trimmed();
        bool found = false;
        for (const auto& row : sim_.configRows(table)) {
            if (row[c.keyField].toInt() != c.key)
                continue;
            found = true;
            EXPECT_EQ(row[c.field].toInt(), c.inSystem.toInt()) << "the system holds the change";
        }
        EXPECT_TRUE(found);
        CloseAllSheets();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
} // namespace q40::test
