#pragma once

// The two progress bars the link moves: the busy box's prgLoad and, during a transfer, the
// transfer window's item bar prgMmc.
namespace q40::link {

enum class ProgressBar { Busy,
                         TransferItem };

double ProgressValue(ProgressBar bar);
double ProgressMax(ProgressBar bar);
void SetProgress(ProgressBar bar, double value);   // kept between 0 and the bar's maximum
void SetProgressToMax(ProgressBar bar);

} // namespace q40::link
