#pragma once

namespace q40::transfer {

// Makes the transfer window and the table comparison view appear as windows whenever a job
// opens them (transfer/transfer_windows.h). Called by the entry points that start a job.
void InstallTransferWindowViews();

} // namespace q40::transfer

namespace q40 {

// Link > Compare Virtual Cabinet: the working copy's virtual cabinet against the cards of a new
// configuration, on-line only, shown in its window.
void CompareVirtualCabinetCommand();

} // namespace q40
