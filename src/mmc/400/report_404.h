#pragma once

// The report layout of the 400 group (MmcProcs::report).
namespace q40::reports {

class ReportContext;

void ReportOfMmc_404(ReportContext& rc);   // Trunk List (with MMC 405)

} // namespace q40::reports
