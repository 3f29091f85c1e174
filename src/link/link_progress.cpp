/*
 * Routes progress reads and writes to one of two bars: the busy box through the wait message
 * functions, or the transfer item bar. The latter is the model registered with SetTransferItemBar,
 * which is not owned here and must be unregistered before it is destroyed, or else a local value.
 */
#include "link/link_progress.h"
#include "core/wait_message.h"
#include "platform/grid/control_models.h"
#include <algorithm>

namespace q40::link {

namespace {

constexpr double kLooseItemMax = 100;

ProgressBarModel* gTransferItemBar = nullptr;
// The item bar's value while no transfer window is open (the link still writes it).
double gLooseItemProgress = 0;

} // namespace

void SetTransferItemBar(ProgressBarModel* bar)
{
    gTransferItemBar = bar;
}

double ProgressValue(ProgressBar bar)
{
    if (bar == ProgressBar::Busy)
        return CurrentWaitMessage().progressValue;
    return gTransferItemBar ? gTransferItemBar->value() : gLooseItemProgress;
}

double ProgressMax(ProgressBar bar)
{
    if (bar == ProgressBar::Busy)
        return CurrentWaitMessage().progressMax;
    return gTransferItemBar ? gTransferItemBar->max() : kLooseItemMax;
}

void SetProgress(ProgressBar bar, double value)
{
    // The limit is that of the bar in use now: without a registered model, 130 becomes 100 and -5
    // becomes 0.
    value = std::clamp(value, 0.0, ProgressMax(bar));
    if (bar == ProgressBar::Busy)
        SetWaitProgress(value);
    else if (gTransferItemBar)
        gTransferItemBar->setValue(value);
    else
        gLooseItemProgress = value;
}

void SetProgressToMax(ProgressBar bar)
{
    SetProgress(bar, ProgressMax(bar));
}

} // namespace q40::link
