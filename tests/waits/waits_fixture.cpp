/*
 * Drives the main window through a test's steps while the simulated system answers. A step that
 * must fall inside a wait is armed first: whenReady polls a condition on the one shared timer, and
 * whenWaitingFor builds that condition from the link's state and the frames the simulator holds.
 * The test then starts the wait, and the event loop runs the step.
 */
#include "waits_fixture.h"
#include "common/online/station_names.h"
#include "core/settings.h"
#include "sheet/group_registry.h"

namespace q40::test {

void WaitsWindow::SetUp()
{
    ASSERT_NO_FATAL_FAILURE(startSite(kTimeScale));
    UseStationNamesSheet();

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
    // Comes first because an armed condition may refer to locals of the finished test, and the
    // event deliveries below must not reach it.
    watcher_.stop();
    watcher_.disconnect();
    if (CurrentWaitMessage().shown)
        HideWaitMessage();
    CloseAllSheets();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopSite();
    // As the program does once its event loop has ended.
    DestroyMainWindow();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ResumeWaits();
    ClearSheetGroups();
    resetProgram();
}

void WaitsWindow::seedSystem(db::Database& system)
{
    SeedStationNames(system);
}

void WaitsWindow::whenReady(std::function<bool()> ready, std::function<void()> action)
{
    // The old connection has to go, or the next tick would run the earlier action too; so one
    // condition is armed at a time.
    watcher_.stop();
    watcher_.disconnect();
    watcher_.setInterval(5);
    QObject::connect(&watcher_, &QTimer::timeout, [this, ready = std::move(ready), action = std::move(action)] {
        if (!ready())
            return;
        // Stopped before the action runs, since an action that spins an event loop of its own
        // would otherwise be started again by the next tick.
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
    // Queued ahead of close(), which asks its question before it returns.
    dialogs_.queueMessage(dialogs::MsgResult::Yes);
    window()->close();
}

void WaitsWindow::goOnLine(const QString& passcode)
{
    queuePasscodes({passcode});
    window()->mnuLink(0)->trigger();
}

void WaitsWindow::openFromTree(const QString& title)
{
    chooseInTree(window()->tvTreeView(), title);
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

QStringList WaitsWindow::messagePrompts() const
{
    QStringList out;
    for (const auto& p : dialogs_.prompts(dialogs::PromptKind::MessageBox))
        if (!p.suppressed)
            out.append(p.prompt);
    return out;
}

} // namespace q40::test
