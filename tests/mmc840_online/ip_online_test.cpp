// The IP station sheets on-line, against the simulated telephone system: MMC 840 and 841 show
// the system's values, and a saved change reaches the system's configuration.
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

constexpr int kStationItem = 243;
constexpr int kSettingsItem = 244;
constexpr int kPort = 272;

QString programDbPath(const char* name)
{
    return (q40::test::programDir() + QStringLiteral("/DB_Q40/")) + QLatin1String(name);
}

class IpStationsOnLine : public ::testing::Test {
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

        // The system: an IP phone with its station record, and the settings record.
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        ASSERT_TRUE(QFile::copy(programDbPath("init_Q40.mdb"), system));
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto db = db::Database::open(system);
            db->execute(QStringLiteral("INSERT INTO 8061 VALUES (?, 69, 0, ?, ?)"), {kPort, kPort / 24, kPort % 24});
            db->execute(QStringLiteral("INSERT INTO 724 VALUES (?, 69, '2001', NULL)"), {kPort});
            db->execute(QStringLiteral("DELETE FROM 840"));
            db->execute(QStringLiteral("INSERT INTO 840 (port_no, addr1_1, addr1_2, addr1_3, addr1_4, name, "
                                       "version_major, version_minor) VALUES (?, 172, 16, 0, 7, 'Lobby', 4, 11)"),
                        {kPort});
            db->execute(QStringLiteral("DELETE FROM 841"));
            db->execute(QStringLiteral("INSERT INTO 841 (version0, server10, server11, server12, server13, tenths21) "
                                       "VALUES (1041, 10, 1, 2, 3, 60)"));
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

    // Chooses an entry of a cell's list as the mouse does.
    static bool choose(GridModel& grid, int row, int col, const QString& text)
    {
        grid.select(0, 0);
        grid.select(row, col);
        if (grid.editable() != 2)
            return false;
        grid.editCell();
        if (!grid.isEditing() || !grid.comboItems().contains(text)) {
            grid.cancelEdit();
            return false;
        }
        grid.setEditTextFromView(text);
        grid.commitEdit();
        return grid.textMatrix(row, col) == text;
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

TEST_F(IpStationsOnLine, TheStationPortsShowTheSystemsRecordAndSendASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("840 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    int row = -1;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (grid.textMatrix(r, 0).trimmed() == QString::number(kPort))
            row = r;
    }
    ASSERT_GE(row, 1);
    EXPECT_EQ(grid.textMatrix(row, 2), QStringLiteral("172.16.0.7"));
    EXPECT_EQ(grid.textMatrix(row, 4), QStringLiteral("Lobby"));
    EXPECT_EQ(grid.textMatrix(row, 14), QStringLiteral("V04.11"));
    ASSERT_TRUE(choose(grid, row, 7, QStringLiteral("G.729")));
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_TRUE(gReplyOk);
    EXPECT_EQ(uploads(), std::vector<int>{kStationItem});
    bool sent = false;
    for (const auto& r : sim_.configRows(QStringLiteral("840")))
        sent = sent || (r[0].toInt() == kPort && r[14].toInt() == 1 && r[23].toInt() == 4);
    EXPECT_TRUE(sent);
}

TEST_F(IpStationsOnLine, TheSettingsShowTheSystemsRecordAndSendASavedOne)
{
    FrmChild* sheet = openFromTree(QStringLiteral("841 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& grid = sheet->grdForm();
    EXPECT_EQ(grid.textMatrix(1, 2), QStringLiteral("V4.11"));
    EXPECT_EQ(grid.textMatrix(21, 2), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(grid.textMatrix(43, 2), QStringLiteral("600"));
    ASSERT_TRUE(choose(grid, 41, 2, QStringLiteral("On")));
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_EQ(uploads(), std::vector<int>{kSettingsItem});
    bool sent = false;
    for (const auto& r : sim_.configRows(QStringLiteral("841")))
        sent = sent || (r[18].toInt() == 1 && r[0].toInt() == 1041 && r[21].toInt() == 60);
    EXPECT_TRUE(sent);
}

} // namespace
} // namespace q40::test
