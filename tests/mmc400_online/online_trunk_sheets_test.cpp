// MMC 426 and 430 on-line against the simulated telephone system: the sheets show the system's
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
#include "common/test_paths.h"

namespace q40::test {
namespace {

constexpr int kFirstTrunk = 48;
constexpr int kLoopTrunk = 6;

QString programDbPath(const char* name)
{
    return (q40::test::programDir() + QStringLiteral("/DB_Q40/")) + QLatin1String(name);
}

class OnLineTrunkSheets : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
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

        // The system: two loop trunks (701, 702), the first with settings of MMC 430 and an
        // entry of MMC 426.
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        QFile::copy(programDbPath("init_Q40.mdb"), system);
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto db = db::Database::open(system);
            for (int i = 0; i < 2; ++i) {
                const int port = kFirstTrunk + i;
                db->execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 0, ?, ?)"), {port, kLoopTrunk, port / 24, port % 24});
                db->execute(QStringLiteral("INSERT INTO 724 VALUES (?, ?, ?, NULL)"), {port, kLoopTrunk, QString::number(701 + i)});
            }
            db->execute(QStringLiteral("INSERT INTO 430 (port_no, option1, meter) VALUES (?, 1, 35)"), {kFirstTrunk});
            db->execute(QStringLiteral("INSERT INTO 426 (port_no, entry_no, name, target1, target_type1) "
                                       "VALUES (?, 0, 'Night', 4, 6)"),
                        {kFirstTrunk});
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

TEST_F(OnLineTrunkSheets, TrunkSettingsShowTheSystemsValuesAndSendAChange)
{
    FrmChild* sheet = openFromTree(QStringLiteral("430 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 2);
    const int row = grid.fixedRows();
    EXPECT_EQ(grid.textMatrix(row, 2), QStringLiteral("GROUND START"));
    EXPECT_EQ(grid.textMatrix(row, 25), QStringLiteral("50 HZ"));
    EXPECT_EQ(grid.textMatrix(row, 26), QStringLiteral("RATE 3"));

    grid.setTextMatrix(row, 2, QStringLiteral("E AND M"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_TRUE(gReplyOk);
    const auto records = systemRows(QStringLiteral("430"), 0, kFirstTrunk);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].value(1).toInt(), 2);
    EXPECT_EQ(records[0].value(24).toInt(), 0x23);
}

TEST_F(OnLineTrunkSheets, TrunkEntriesShowTheSystemsEntryAndSendItForBothTrunks)
{
    FrmChild* sheet = openFromTree(QStringLiteral("426 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    ASSERT_EQ(grid.rows(), grid.fixedRows() + 1) << "one pair";
    const int row = grid.fixedRows();
    EXPECT_EQ(grid.textMatrix(row, 3), QStringLiteral("Night"));
    EXPECT_EQ(grid.textMatrix(row, 7), QStringLiteral("PAGE ZONE"));
    EXPECT_EQ(grid.textMatrix(row, 8), QStringLiteral("P5"));

    grid.setTextMatrix(row, 3, QStringLiteral("Day"));
    sheet->setSheetChanged(true);
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_TRUE(gReplyOk);
    for (const int port : {kFirstTrunk, kFirstTrunk + 1}) {
        const auto entries = systemRows(QStringLiteral("426"), 0, port);
        ASSERT_EQ(entries.size(), 1u) << port;
        EXPECT_EQ(entries[0].value(2).toString(), QStringLiteral("Day")) << port;
        EXPECT_EQ(entries[0].value(5).toInt(), 4) << port;
    }
}

} // namespace q40::test
