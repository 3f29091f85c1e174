#include "platform/timing.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <climits>
#include <cmath>

namespace q40::timing {

namespace {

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
    QDeadlineTimer deadline(qMax(timeoutMs, 0), Qt::PreciseTimer);
    // Wakes the loop at the deadline even when nothing else happens.
    QTimer wake;
    wake.setSingleShot(true);
    wake.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    while (!done()) {
        if (deadline.hasExpired())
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

} // namespace q40::timing
