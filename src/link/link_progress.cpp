#include "link/link_progress.h"
#include "core/wait_message.h"
#include "shell/targets.h"
#include <algorithm>

namespace q40::link {

double ProgressValue(ProgressBar bar)
{
    return bar == ProgressBar::Busy ? CurrentWaitMessage().progressValue : TransferItemProgressValue();
}

double ProgressMax(ProgressBar bar)
{
    return bar == ProgressBar::Busy ? CurrentWaitMessage().progressMax : TransferItemProgressMax();
}

void SetProgress(ProgressBar bar, double value)
{
    value = std::clamp(value, 0.0, ProgressMax(bar));
    if (bar == ProgressBar::Busy)
        SetWaitProgress(value);
    else
        SetTransferItemProgressValue(value);
}

void SetProgressToMax(ProgressBar bar)
{
    SetProgress(bar, ProgressMax(bar));
}

} // namespace q40::link
