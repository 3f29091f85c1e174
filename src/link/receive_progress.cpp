/*
 * Keeps the busy box's progress line up to date while requests wait. The objects form a stack
 * linked through outer_, with innermost() as its top, so they must be destroyed in the reverse
 * order of their creation.
 */
#include "link/receive_progress.h"
#include "core/lang.h"
#include "core/wait_message.h"
#include "link/link_texts.h"

namespace q40::link {

namespace {

// Real seconds, whatever the timing setting: the line tells the user how long he has waited.
constexpr int kTickMs = 1000;

ReceiveProgress*& innermost()
{
    static ReceiveProgress* current = nullptr;
    return current;
}

} // namespace

ReceiveProgress::ReceiveProgress() : outer_(innermost())
{
    innermost() = this;
    clock_.start();
    ticker_.setInterval(kTickMs);
    QObject::connect(&ticker_, &QTimer::timeout, [this] {
        // The timer of an outer request goes on ticking during an inner one, but must not
        // overwrite its line.
        if (innermost() == this)
            show();
    });
    ticker_.start();
    show();
}

ReceiveProgress::~ReceiveProgress()
{
    innermost() = outer_;
    if (outer_)
        outer_->show();
}

void ReceiveProgress::bytesArrived(qsizetype count)
{
    if (ReceiveProgress* current = innermost()) {
        current->bytes_ += count;
        current->show();
    }
}

void ReceiveProgress::show()
{
    // Whole seconds, rounded down: 2500 ms shows as 2.
    SetWaitProgressText(
        LoadTitleString(texts::ReceivedSoFar).arg(bytes_).arg(clock_.elapsed() / 1000));
}

} // namespace q40::link
