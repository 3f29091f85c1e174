#pragma once

namespace q40 {
class ProgressBarModel;
}

// The two progress bars the link moves: the busy box's prgLoad and, during a transfer, the
// transfer window's item bar prgMmc.
namespace q40::link {

enum class ProgressBar { Busy,
                         TransferItem };

double ProgressValue(ProgressBar bar);
double ProgressMax(ProgressBar bar);
void SetProgress(ProgressBar bar, double value);   // kept between 0 and the bar's maximum
void SetProgressToMax(ProgressBar bar);

// The transfer window's item bar while the window is open: the transfer sets it when it opens
// the window and takes it away when it closes it (the transfer lies above the link). Without
// one the link keeps the item bar's value itself, on a bar of 0 to 100.
void SetTransferItemBar(ProgressBarModel* bar);

} // namespace q40::link
