#include "common/online/online_sheet_fixture.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/mmc_list.h"
#include "core/settings.h"
#include "core/startup.h"
#include "core/wait_message.h"
#include "link/frame.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "link/ui/frm_link.h"
#include "mmc/mmc_groups.h"
#include "platform/paths.h"
#include "shell/targets.h"
#include "shell/ui/frm_pw.h"
#include "shell/ui/mdi_konfo.h"
#include "sheet/sheet_commands.h"
#include "sheet/sheet_window_host.h"
#include "sheet/ui/frm_child.h"
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include "common/test_paths.h"

namespace q40::test {

namespace {

QString programDbPath(const char* name)
{
    return (q40::test::programDir() + QStringLiteral("/DB_Q40/")) + QLatin1String(name);
}

} // namespace

OnLineSheetTest::OnLineSheetTest() = default;
OnLineSheetTest::OnLineSheetTest(Start start) : start_(start) {}
OnLineSheetTest::~OnLineSheetTest() = default;

void OnLineSheetTest::SetUp()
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
    if (start_.firstRunSettings) {
        SetDefaultSettings();
        LoadOptionSettings();
    }

    const QString system = dir_.filePath(QStringLiteral("system.QVM"));
    ASSERT_TRUE(QFile::copy(programDbPath("init_Q40.mdb"), system));
    QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
    {
        auto db = db::Database::open(system);
        seedSystem(*db);
    }
    q40sim::Simulator::Options options;
    options.configPath = system;
    options.referencePath = programDbPath("SheetInfo_Q40.mdb");
    q40sim::Identity id;
    id.passcode = QString::fromLatin1(kPasscode);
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
    if (start_.onLine) {
        goOnLineToChosenSite();
        ASSERT_TRUE(gOnLine);
    }
}

void OnLineSheetTest::TearDown()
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

void OnLineSheetTest::resetGlobals()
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

void OnLineSheetTest::addPhone(db::Database& system, int port, const QString& number, const QString& secondNumber,
                               int indexInRange)
{
    system.execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 1, 1, ?)"), {port, kDigitalPhone, indexInRange});
    system.execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, ?, ?)"),
                   {port, number, secondNumber.isEmpty() ? QVariant() : QVariant(secondNumber)});
}

void OnLineSheetTest::goOnLine()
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
    answerPasscode();
    window_->mnuLink(0)->trigger();
}

void OnLineSheetTest::goOnLineToChosenSite()
{
    gIpAddr = QStringLiteral("127.0.0.1");
    gSiteName = QStringLiteral("Simulator");
    answerPasscode();
    window_->mnuLink(0)->trigger();
}

void OnLineSheetTest::answerPasscode()
{
    dialogs_.queueModal([](QObject* form) {
        auto* dialog = qobject_cast<frmPW*>(form);
        if (!dialog)
            return 0;
        dialog->txtPassword()->setText(QString::fromLatin1(kPasscode));
        dialog->cmdOk()->click();
        return dialog->result();
    });
}

FrmChild* OnLineSheetTest::openFromTree(const QString& title)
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

std::vector<QVariantList> OnLineSheetTest::systemRows(const QString& table, int keyField, const QVariant& key) const
{
    std::vector<QVariantList> rows;
    for (const auto& row : sim_.configRows(table))
        if (row.value(keyField) == key)
            rows.push_back(row);
    return rows;
}

std::vector<int> OnLineSheetTest::uploads() const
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

bool OnLineSheetTest::eventually(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

} // namespace q40::test
