#include "waits_fixture.h"
#include "core/settings.h"
#include "common/test_paths.h"

namespace q40::test {

namespace {

constexpr int kNameColumn = 2;
constexpr int kFirstPhonePort = 16;
constexpr int kDigitalPhone = 1;

QString copyOf(const QString& source, const QString& target)
{
    QFile::remove(target);
    QFile::copy(source, target);
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    return target;
}

void resetGlobals()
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

} // namespace

void fillStationNames(SheetSurface& sheet, int, int tenant, int)
{
    GridModel& grid = sheet.grdForm();
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 104 ORDER BY port_no"));
    int r = grid.fixedRows();
    for (; !rs->eof(); rs->moveNext(), ++r) {
        grid.setRows(r + 1);
        const int port = rs->field(0).toInt();
        grid.setTextMatrix(r, 0, QString::number(port));
        grid.setTextMatrix(r, 1, GetNumberOfPort(port, tenant));
        grid.setTextMatrix(r, kNameColumn, rs->field(1).toString());
    }
}

bool saveStationNames(SheetSurface& sheet, int, int, int)
{
    GridModel& grid = sheet.grdForm();
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        gDbConfig->execute(QStringLiteral("UPDATE 104 SET name = ? WHERE port_no = ?"),
                           {grid.textMatrix(r, kNameColumn), grid.textMatrix(r, 0).toInt()});
    return true;
}

void WaitsWindow::SetUp()
{
    qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
    savedTimeScale_ = qgetenv("Q40_TIME_SCALE");
    qputenv("Q40_TIME_SCALE", kTimeScale);
    ASSERT_TRUE(dir_.isValid());
    gDbSheetInfo = db::Database::open(programDbPath("SheetInfo_Q40.mdb"), true);
    ResetLanguageCache();
    resetGlobals();
    QDir().mkpath(QFileInfo(paths::linkDbPath()).path());
    QFile::remove(paths::linkDbPath());
    CreateLinkDatabase(paths::linkDbPath());
    gDbLink = db::Database::open(paths::linkDbPath());

    const QString system = copyOf(programDbPath("init_Q40.mdb"), dir_.filePath(QStringLiteral("system.QVM")));
    {
        auto db = db::Database::open(system);
        for (int port = 1; port <= 8; ++port)
            db->execute(QStringLiteral("INSERT INTO 104 VALUES (?, ?)"), {port, QStringLiteral("Desk %1").arg(port)});
        for (int i = 0; i < 3; ++i) {
            db->execute(QStringLiteral("INSERT INTO 8061 VALUES (?, ?, 1, 1, ?)"), {kFirstPhonePort + i, kDigitalPhone, i});
            db->execute(QStringLiteral("INSERT INTO 724 VALUES (?, NULL, ?, ?)"),
                        {kFirstPhonePort + i, QString::number(201 + i), QString::number(301 + i)});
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

    ClearSheetGroups();
    RegisterSheetGroup(SheetGroup::G100, {fillStationNames, saveStationNames});

    // As the splash makes it when its second is up.
    ShowMainWindow(QString());
    ASSERT_NE(window(), nullptr);
    window()->resize(1200, 800);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    gIpAddr = QStringLiteral("127.0.0.1");
    gSiteName = QStringLiteral("Simulator");
}

void WaitsWindow::TearDown()
{
    watcher_.stop();
    watcher_.disconnect();
    if (CurrentWaitMessage().shown)
        HideWaitMessage();
    CloseAllSheets();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    link::ShutdownLink();
    link::ClearPortRedirects();
    sim_.stop();
    // As the program does once its event loop has ended.
    DestroyMainWindow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResumeWaits();
    ClearSheetGroups();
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

void WaitsWindow::whenReady(std::function<bool()> ready, std::function<void()> action)
{
    watcher_.stop();
    watcher_.disconnect();
    watcher_.setInterval(5);
    QObject::connect(&watcher_, &QTimer::timeout, [this, ready = std::move(ready), action = std::move(action)] {
        if (!ready())
            return;
        watcher_.stop();
        action();
    });
    watcher_.start();
}

void WaitsWindow::whenWaitingFor(int itemId, std::function<void()> action)
{
    whenReady(
        [this, itemId] {
            if (!link::Waiting())
                return false;
            for (const QByteArray& f : sim_.framesFromProgram())
                if (link::ReadFrameHeader(f).itemId == itemId && static_cast<std::uint8_t>(f.at(3)) == link::OpRequest)
                    return true;
            return false;
        },
        std::move(action));
}

void WaitsWindow::closeTheProgram()
{
    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    window()->close();
}

void WaitsWindow::goOnLine(const QString& passcode)
{
    dialogs_.queueModal([=](QObject* form) {
        auto* dialog = qobject_cast<frmPW*>(form);
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return 0;
        dialog->txtPassword()->setText(passcode);
        dialog->cmdOk()->click();
        return dialog->result();
    });
    window()->mnuLink(0)->trigger();
}

void WaitsWindow::openFromTree(const QString& title)
{
    QTreeWidget* tree = window()->tvTreeView();
    const auto found = tree->findItems(title, Qt::MatchStartsWith | Qt::MatchRecursive);
    ASSERT_FALSE(found.isEmpty()) << title.toStdString();
    tree->setCurrentItem(found.first());
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Return);
}

void WaitsWindow::settle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTest::qWait(5);
    }
}

bool WaitsWindow::eventually(const std::function<bool()>& done, int ms)
{
    return QTest::qWaitFor(done, ms);
}

QStringList WaitsWindow::messagePrompts() const
{
    QStringList out;
    for (const auto& p : dialogs_.prompts(dialogs::PromptKind::MessageBox))
        if (!p.suppressed)
            out.append(p.prompt);
    return out;
}

} // namespace q40::test
