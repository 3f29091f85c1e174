// MMC 601 and 606 on-line against the simulated telephone system: the sheets show the system's
// records when they open, and a change saved on-line is in the system's configuration afterwards.
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/mmc_list.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/wait_message.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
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

constexpr int kFirstPhonePort = 16;
constexpr int kDigitalPhone = 1;
constexpr int kGroupPort = 432;   // station group 0

QString programDbPath(const char* name)
{
    return QStringLiteral(Q40_PROGRAM_DIR "/DB_Q40/") + QLatin1String(name);
}

class OnLineGroupSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", Q40_PROGRAM_DIR);
        savedTimeScale_ = qgetenv("Q40_TIME_SCALE");
        qputenv("Q40_TIME_SCALE", "0.1");
        ASSERT_TRUE(dir_.isValid());
        gDbSheetInfo = db::Database::open(programDbPath("SheetInfo_Q40.mdb"), true);
        ResetLanguageCache();
        resetGlobals();
        QDir().mkpath(QFileInfo(paths::linkDbPath()).path());
        QFile::remove(paths::linkDbPath());
        CreateLinkDatabase(paths::linkDbPath());
        gDbLink = db::Database::open(paths::linkDbPath());

        // The system: three phones (201 to 203) on a card, the station group 500 with a name and
        // two members, and speed-dial blocks for two stations and the system.
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        QFile::copy(programDbPath("init_Q40.mdb"), system);
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto db = db::Database::open(system);
            for (int i = 0; i < 3; ++i) {
                db->execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 1, 1, ?)"), {kFirstPhonePort + i, kDigitalPhone, i});
                db->execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, ?, NULL)"),
                            {kFirstPhonePort + i, QString::number(201 + i)});
            }
            db->execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, '500', NULL)"), {kGroupPort});
            db->execute(QStringLiteral("INSERT INTO 601 (tenant_no, grp_no, type, grp_name, member1, member2, member3) "
                                       "VALUES (0, 0, 2, 'Sales', ?, ?, -1)"),
                        {kFirstPhonePort, kFirstPhonePort + 2});
            db->execute(QStringLiteral("DELETE FROM 606"));
            db->execute(QStringLiteral("INSERT INTO 606 VALUES (?, 3)"), {kFirstPhonePort});
            db->execute(QStringLiteral("INSERT INTO 606 VALUES (?, 1)"), {kFirstPhonePort + 1});
            db->execute(QStringLiteral("INSERT INTO 606 VALUES (9999, 20)"));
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

        gIpAddr = QStringLiteral("127.0.0.1");
        gSiteName = QStringLiteral("Simulator");
        dialogs_.queueModal([](QObject* form) {
            auto* dialog = qobject_cast<frmPW*>(form);
            if (!dialog)
                return 0;
            dialog->txtPassword()->setText(QStringLiteral("4321"));
            dialog->cmdOk()->click();
            return dialog->result();
        });
        window_->mnuLink(0)->trigger();
        ASSERT_TRUE(gOnLine);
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

    // Chooses the MMC in the tree and presses Enter there, as the user opens a sheet.
    FrmChild* openFromTree(const QString& title)
    {
        QTreeWidget* tree = window_->tvTreeView();
        const auto found = tree->findItems(title, Qt::MatchStartsWith | Qt::MatchRecursive);
        EXPECT_FALSE(found.isEmpty()) << title.toStdString();
        if (found.isEmpty())
            return nullptr;
        tree->setCurrentItem(found.first());
        tree->setFocus();
        QTest::keyClick(tree, Qt::Key_Return);
        QApplication::processEvents();
        return dynamic_cast<FrmChild*>(ActiveSheetWindow());
    }

    std::vector<QVariantList> systemRows(const QString& table, int keyField, const QVariant& key) const
    {
        std::vector<QVariantList> rows;
        for (const auto& row : sim_.configRows(table))
            if (row.value(keyField) == key)
                rows.push_back(row);
        return rows;
    }

    QByteArray savedTimeScale_;
    QTemporaryDir dir_;
    q40sim::Simulator sim_;
    dialogs::ScriptedDialogs dialogs_;
    dialogs::ScopedDialogs scope_{dialogs_};
    std::unique_ptr<mdiKonfo> window_;
};

} // namespace

TEST_F(OnLineGroupSheets, StationGroupsShowTheSystemsGroupAndSendAChangedName)
{
    FrmChild* sheet = openFromTree(QStringLiteral("601 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.cols(), grid.fixedCols() + 1) << "one column for the one numbered group port";
    const int col = grid.fixedCols();
    EXPECT_EQ(grid.textMatrix(1, col), QStringLiteral("500"));
    EXPECT_EQ(grid.textMatrix(2, col), QStringLiteral("Sales"));
    EXPECT_EQ(grid.textMatrix(3, col), QStringLiteral("UCD"));
    EXPECT_EQ(grid.textMatrix(30, col), QStringLiteral("201"));
    EXPECT_EQ(grid.textMatrix(31, col), QStringLiteral("203"));

    grid.setTextMatrix(2, col, QStringLiteral("Support"));
    grid.setTextMatrix(32, col, QStringLiteral("202"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_TRUE(gReplyOk);
    const auto groups = systemRows(QStringLiteral("601"), 1, 0);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].value(55).toString(), QStringLiteral("Support"));
    EXPECT_EQ(groups[0].value(9).toInt(), kFirstPhonePort + 1) << "the third member";
}

TEST_F(OnLineGroupSheets, SpeedDialBlocksShowTheSystemsCountsAndSendAChange)
{
    FrmChild* sheet = openFromTree(QStringLiteral("606 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 3);
    const int first = grid.fixedRows();
    EXPECT_EQ(grid.textMatrix(first, 2), QStringLiteral("3"));
    EXPECT_EQ(grid.textMatrix(first + 2, 2), QStringLiteral("0"));
    EXPECT_EQ(sheet->cboGroup().text(), QStringLiteral("20"));

    grid.setTextMatrix(first + 2, 2, QStringLiteral("4"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_TRUE(gReplyOk);
    const auto blocks = systemRows(QStringLiteral("606"), 0, kFirstPhonePort + 2);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(blocks[0].value(1).toInt(), 4);
    const auto system = systemRows(QStringLiteral("606"), 0, 9999);
    ASSERT_EQ(system.size(), 1u);
    EXPECT_EQ(system[0].value(1).toInt(), 20);
}

} // namespace q40::test
