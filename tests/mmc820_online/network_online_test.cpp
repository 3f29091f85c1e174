// The network sheets on-line, against the simulated telephone system: MMC 820 and 829 show the
// system's values, and a saved change reaches the system's configuration.
#include "common/cell_editing.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/mmc_list.h"
#include "core/startup.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "mmc/mmc_groups.h"
#include "platform/db/database.h"
#include "platform/dialogs/scripted_dialogs.h"
#include "platform/paths.h"
#include "q40sim/simulator.h"
#include "rules/edit_state.h"
#include "shell/targets.h"
#include "shell/ui/frm_pw.h"
#include "shell/ui/mdi_konfo.h"
#include "sheet/card_config.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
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

constexpr int kAddressListItem = 219;
constexpr int kPortEntryItem = 227;
constexpr int kNetworkRecordItem = 230;
constexpr int kNetworkTextsItem = 238;

QString programDbPath(const char* name)
{
    return (q40::test::programDir() + QStringLiteral("/DB_Q40/")) + QLatin1String(name);
}

class NetworkOnLine : public ::testing::Test {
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
        RegisterMmcGroups();
        // The display colours of a first run, as the start-up loads them.
        SetDefaultSettings();
        LoadOptionSettings();

        // The system: two entries of the address list and a gateway port entry.
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        ASSERT_TRUE(QFile::copy(programDbPath("init_Q40.mdb"), system));
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto db = db::Database::open(system);
            db->execute(QStringLiteral("DELETE FROM 820"));
            db->execute(QStringLiteral("INSERT INTO 820 (col1_text, entry_no, col2_addr1, col2_addr2, col2_addr3, "
                                       "col2_addr4, col3_code, col5_code) VALUES ('PBX', 0, 172, 16, 0, 1, 0, 0)"));
            db->execute(QStringLiteral("INSERT INTO 820 (col1_text, entry_no, col2_addr1, col2_addr2, col2_addr3, "
                                       "col2_addr4, col3_code, col5_code) VALUES ('HQ', 1, 172, 16, 9, 9, 1, 2)"));
            db->execute(QStringLiteral("UPDATE 829 SET row5_value = 5070, row4_addr1 = 10, row4_addr2 = 1, "
                                       "row4_addr3 = 2, row4_addr4 = 3 WHERE prt_port = 19"));
            // The system's network record and its gateway texts.
            db->execute(QStringLiteral("DELETE FROM 830"));
            db->execute(QStringLiteral("INSERT INTO 830 (row1_addr1, row1_addr2, row1_addr3, row1_addr4, row14_mac1) "
                                       "VALUES (192, 168, 7, 1, 160)"));
            db->execute(QStringLiteral("DELETE FROM 836"));
            db->execute(QStringLiteral("INSERT INTO 836 (item, field2, field6, field7, field8, field9) "
                                       "VALUES (0, 1, 10, 9, 8, 7)"));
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
        window_->resize(1400, 800);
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

    // The item ids of the uploads the program sent, in order.
    std::vector<int> uploads() const
    {
        std::vector<int> items;
        for (const QByteArray& frame : sim_.framesFromProgram()) {
            const link::FrameHeader header = link::ReadFrameHeader(frame);
            if (static_cast<std::uint8_t>(frame.at(3)) == link::OpUploadSingle
                && (items.empty() || items.back() != header.itemId))
                items.push_back(header.itemId);
        }
        return items;
    }

    bool eventually(const std::function<bool()>& done, int ms = 5000) const
    {
        QElapsedTimer clock;
        clock.start();
        while (!done()) {
            if (clock.elapsed() > ms)
                return false;
            QTest::qWait(5);
        }
        return true;
    }

    QByteArray savedTimeScale_;
    QTemporaryDir dir_;
    q40sim::Simulator sim_;
    dialogs::ScriptedDialogs dialogs_;
    dialogs::ScopedDialogs scope_{dialogs_};
    std::unique_ptr<mdiKonfo> window_;
};

TEST_F(NetworkOnLine, TheAddressListShowsTheSystemsEntriesAndSendsASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("820 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("172.16.0.1"));
    EXPECT_EQ(grid.textMatrix(2, 1), QStringLiteral("HQ"));
    EXPECT_EQ(grid.textMatrix(2, 3), QStringLiteral("Used"));
    EXPECT_EQ(grid.textMatrix(2, 5), QStringLiteral("Certificate"));
    ASSERT_TRUE(ChooseInCell(grid, 2, 5, QStringLiteral("Password")));
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_TRUE(gReplyOk);
    EXPECT_EQ(uploads(), std::vector<int>{kAddressListItem});
    bool sent = false;
    for (const auto& row : sim_.configRows(QStringLiteral("820")))
        sent = sent || (row[1].toInt() == 1 && row[0].toString().trimmed() == QStringLiteral("HQ") && row[8].toInt() == 1);
    EXPECT_TRUE(sent);
}

TEST_F(NetworkOnLine, APortEntryShowsTheSystemsValuesAndSendsASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("829 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(4, 1), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(grid.textMatrix(5, 1), QStringLiteral("5070"));
    ASSERT_TRUE(ChooseInCell(grid, 2, 1, QStringLiteral("Enable")));
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kPortEntryItem});
    bool sent = false;
    for (const auto& row : sim_.configRows(QStringLiteral("829")))
        sent = sent || (row[0].toInt() == 19 && row[2].toInt() == 1 && row[8].toInt() == 5070);
    EXPECT_TRUE(sent);
}

// Saving the network record on-line asks whether the session ends once the system has it.
TEST_F(NetworkOnLine, TheNetworkRecordEndsTheSessionOnlyWhenTheUserSaysSo)
{
    FrmChild* sheet = openFromTree(QStringLiteral("830 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("192.168.7.1"));
    EXPECT_EQ(grid.textMatrix(14, 1).left(2), QStringLiteral("A0"));
    grid.setTextMatrix(2, 1, QStringLiteral("255.255.255.0"));
    sheet->setSheetChanged(true);
    dialogs_.queueMessage(dialogs::MsgResult::No);
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kNetworkRecordItem});
    EXPECT_TRUE(gOnLine) << "No keeps the session";
    bool sent = false;
    for (const auto& row : sim_.configRows(QStringLiteral("830")))
        sent = sent || (row[4].toInt() == 255 && row[7].toInt() == 0 && row[16].toInt() == 0 && row[50].toInt() == 160);
    EXPECT_TRUE(sent);

    grid.setTextMatrix(2, 1, QStringLiteral("255.255.0.0"));
    sheet->setSheetChanged(true);
    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kNetworkRecordItem});
    EXPECT_TRUE(eventually([] { return !gOnLine; })) << "Yes ends the session once the record is acknowledged";
    bool confirmed = false;
    for (const auto& row : sim_.configRows(QStringLiteral("830")))
        confirmed = confirmed || (row[6].toInt() == 0 && row[16].toInt() == 1);
    EXPECT_TRUE(confirmed);
}

TEST_F(NetworkOnLine, TheGatewayTextsShowTheSystemsValuesAndSendASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("836 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(1, 1), QStringLiteral("On"));
    EXPECT_EQ(grid.textMatrix(5, 1), QStringLiteral("10.9.8.7"));
    grid.setTextMatrix(6, 1, QStringLiteral("Branch"));
    sheet->setSheetChanged(true);
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kNetworkTextsItem});
    EXPECT_TRUE(gOnLine);
    bool sent = false;
    for (const auto& row : sim_.configRows(QStringLiteral("836")))
        sent = sent || (row[0].toInt() == 0 && row[10].toInt() == int('B') && row[15].toInt() == int('h'));
    EXPECT_TRUE(sent);
}

} // namespace
} // namespace q40::test
