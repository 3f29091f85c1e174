#include "core/link_flags.h"
#include "platform/timing.h"
#include <QCoreApplication>
#include <QTimer>

namespace q40 {

QTimer& tmrMsgWait()
{
    // Parented to the application so that it goes with it; made on first use, on the one thread.
    static QTimer* timer = [] {
        auto* t = new QTimer(QCoreApplication::instance());
        t->setObjectName(QStringLiteral("tmrMsgWait"));
        t->setInterval(timing::scaledMs(30000));
        return t;
    }();
    return *timer;
}

} // namespace q40
