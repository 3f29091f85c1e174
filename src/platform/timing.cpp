#include "platform/timing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <climits>
#include <cmath>

namespace q40::timing {

namespace {

int gActiveWaits = 0;
bool gWaitsEnded = false;

// Counts a running wait for as long as it runs, on every way out.
struct WaitCount {
    WaitCount() { ++gActiveWaits; }
    ~WaitCount() { --gActiveWaits; }
};

double scaleFactor()
{
    bool ok = false;
    const double factor = qEnvironmentVariable("Q40_TIME_SCALE").toDouble(&ok);
    return ok && factor >= 0 && std::isfinite(factor) ? factor : 1.0;
}

} // namespace

int scaledMs(int ms)
{
    const double scaled = std::round(ms * scaleFactor());
    return scaled > double(INT_MAX) ? INT_MAX : int(scaled);
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    if (done())
        return true;
    if (gWaitsEnded)
        return false;
    const WaitCount counted;
    QDeadlineTimer deadline(qMax(timeoutMs, 0), Qt::PreciseTimer);
    // Wakes the loop at the deadline even when nothing else happens.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    while (!done()) {
        if (gWaitsEnded || deadline.hasExpired())
            return false;
        if (!wake.isActive())
            wake.start(int(qMax<qint64>(deadline.remainingTime(), 0)));
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

void pause(int ms)
{
    waitUntil([] { return false; }, ms);
}

int activeWaits() { return gActiveWaits; }

void endAllWaits()
{
    gWaitsEnded = true;
    // Wakes a wait that sleeps for events, so that it sees the flag now.
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, [] {}, Qt::QueuedConnection);
}

bool waitsEnded() { return gWaitsEnded; }

void resumeWaits() { gWaitsEnded = false; }

} // namespace q40::timing
