// The card map and the country on-line, against the simulated telephone system: the sheet shows
// the system's cards, a saved card reaches it as the card map and then the port table, and a
// new country changes only the system's country item and ends the session.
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

constexpr int kCardMapItem = 144;
constexpr int kPortTableItem = 145;
constexpr int kCountryItem = 131;

QString programDbPath(const char* name)
{
    return (q40::test::programDir() + QStringLiteral("/DB_Q40/")) + QLatin1String(name);
}

class CardMapOnLine : public ::testing::Test {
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

        // The system: a 16-port station card in the first slot and a trunk card in the third.
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        ASSERT_TRUE(QFile::copy(programDbPath("init_Q40.mdb"), system));
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto db = db::Database::open(system);
            db->execute(QStringLiteral("UPDATE 806 SET card_id = 48 WHERE cabinet_no = 0 and slot_no = 0"));
            db->execute(QStringLiteral("UPDATE 806 SET card_id = 38 WHERE cabinet_no = 0 and slot_no = 2"));
            for (int port = 0; port <= 237; ++port) {
                const int cabinet = port < 136 ? 0 : 1;
                const int device = port < 16 ? 0 : (port >= 48 && port < 56 ? 6 : 255);
                db->execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, ?, ?, ?)"),
                            {port, device, cabinet, (port - cabinet * 136) / 24, (port - cabinet * 136) % 24});
            }
            db->execute(QStringLiteral("INSERT INTO 812 VALUES (1)"));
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

TEST_F(CardMapOnLine, ShowsTheSystemsCardsAndSendsASavedCardWithItsPorts)
{
    FrmChild* sheet = openFromTree(QStringLiteral("806 "));
    ASSERT_NE(sheet, nullptr);
    GridModel& cards = sheet->grdForm();
    EXPECT_EQ(cards.textMatrix(1, 1), QStringLiteral("16SLI"));
    EXPECT_EQ(cards.textMatrix(3, 1), QStringLiteral("8TRK"));
    EXPECT_EQ(cards.textMatrix(1, 2), QStringLiteral("IN SERVICE")) << "the slot's option is shown on-line";
    EXPECT_GT(cards.colWidth(2), 0);
    GridModel& ports = sheet->grdToll();
    EXPECT_TRUE(ports.visible());
    ASSERT_EQ(ports.rows(), ports.fixedRows() + 16) << "the ports of the first slot's card";
    EXPECT_EQ(ports.textMatrix(1, 2), QStringLiteral("SLT"));
    cards.select(3, 1);
    EXPECT_EQ(ports.rows(), ports.fixedRows() + 8);
    EXPECT_EQ(ports.textMatrix(2, 2), QStringLiteral("LOOP TRUNK"));

    // For a look at the screen: Q40_SCREENSHOT_DIR=folder keeps the sheet with its port list.
    if (const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR"); !shots.isEmpty()) {
        sheet->frameWidget()->showMaximized();
        QTest::qWait(50);
        window_->grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("mmc806_online.png")));
    }

    ASSERT_TRUE(choose(cards, 2, 1, QStringLiteral("8DLI")));
    sim_.clearLog();
    ASSERT_EQ(SaveSheet(*sheet), SaveOutcome::Saved);
    EXPECT_TRUE(gReplyOk);
    EXPECT_EQ(uploads(), (std::vector<int>{kCardMapItem, kPortTableItem}));
    bool cardSent = false;
    for (const auto& row : sim_.configRows(QStringLiteral("806")))
        cardSent = cardSent || (row[0].toInt() == 0 && row[1].toInt() == 1 && row[2].toInt() == 18);
    EXPECT_TRUE(cardSent);
    int digitalPorts = 0;
    for (const auto& row : sim_.configRows(QStringLiteral("8061")))
        digitalPorts += row[0].toInt() >= 24 && row[0].toInt() < 32 && row[1].toInt() == 1;
    EXPECT_EQ(digitalPorts, 8) << "the card's eight ports are digital phones in the system";
    EXPECT_TRUE(gOnLine);
}

TEST_F(CardMapOnLine, ANewCountryChangesOnlyTheSystemsCountryAndEndsTheSession)
{
    FrmChild* sheet = openFromTree(QStringLiteral("812 "));
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->grdForm().textMatrix(1, 0), QStringLiteral("Argentina"));
    ASSERT_TRUE(choose(sheet->grdForm(), 1, 0, QStringLiteral("Germany")));
    sim_.clearLog();
    SaveSheet(*sheet);
    EXPECT_EQ(uploads(), std::vector<int>{kCountryItem});
    const auto country = sim_.configRows(QStringLiteral("812"));
    ASSERT_EQ(country.size(), 1u);
    EXPECT_EQ(country[0][0].toInt(), 14);
    EXPECT_EQ(gCountryId, 1) << "on-line the program's country is not changed by the save";
    ASSERT_TRUE(eventually([] { return !gOnLine; }));
    EXPECT_TRUE(eventually([this] { return sim_.openConnections() == 0; }));
}

} // namespace
} // namespace q40::test
