#pragma once

namespace q40::transfer {

// Makes the transfer window and the table comparison view appear as windows whenever a job
// opens them (transfer/transfer_windows.h). Called by the entry points that start a job.
void InstallTransferWindowViews();

} // namespace q40::transfer
