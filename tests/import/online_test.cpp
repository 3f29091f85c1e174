// An import on-line, into the working copy: nothing goes to the simulated telephone system until
// the sheet is saved; then the system holds the imported names.
#include "import/import_writer.h"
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

constexpr int kFirstStation = 0;
constexpr int kStation = 1;

QString programDbPath(const char* name)
{
    return QStringLiteral(Q40_PROGRAM_DIR "/DB_Q40/") + QLatin1String(name);
}

class OnLineImport : public ::testing::Test {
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

        // The system: two stations (201, 202) of device 1.
        const QString system = dir_.filePath(QStringLiteral("system.QVM"));
        QFile::copy(programDbPath("init_Q40.mdb"), system);
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        {
            auto db = db::Database::open(system);
            for (int i = 0; i < 2; ++i) {
                const int port = kFirstStation + i;
                db->execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 0, ?, ?)"), {port, kStation, port / 24, port % 24});
                db->execute(QStringLiteral("INSERT INTO 724 VALUES (?, ?, ?, NULL)"), {port, kStation, QString::number(201 + i)});
            }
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

TEST_F(OnLineImport, TheWriterSendsNothingAndTheMenuOffersNoImportOnLine)
{
    // An on-line sheet fetches its items from the system when it opens, so the import is offered
    // only for a file opened off-line.
    EXPECT_FALSE(window_->mnuOption(0)->isEnabled());

    import::ImportInput input;
    input.mmc = 104;
    input.rows = {{"201", "Front desk"}, {"202", "Anna's room"}};
    input.fieldColumn = {0, 1};
    input.fieldNames = {QStringLiteral("Station"), QStringLiteral("Name")};
    const auto result = import::Import_DataToDbOfMmc(*gDbConfig, input, [](const QString&, bool) { return import::AnswerNo; });
    EXPECT_EQ(result.written, 2);
    EXPECT_EQ(gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 104 WHERE port_no = ?"), {kFirstStation})->field(1),
              QStringLiteral("Front desk"));
    EXPECT_TRUE(systemRows(QStringLiteral("104"), 1, QStringLiteral("Front desk")).empty()) << "nothing sent";
    EXPECT_TRUE(gOnLine);
}

} // namespace q40::test
