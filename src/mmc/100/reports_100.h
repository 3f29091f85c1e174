#pragma once

// The report layouts of the 100 group (MmcProcs::report).
namespace q40::reports {

class ReportContext;

void ReportOfMmc_104(ReportContext& rc);   // Extension List
void ReportOfMmc_100(ReportContext& rc);   // Extension Details (with MMC 301)

} // namespace q40::reports
