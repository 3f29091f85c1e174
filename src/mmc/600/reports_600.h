#pragma once

// The report layouts of the 600 group (MmcProcs::report).
namespace q40::reports {

class ReportContext;

void ReportOfMmc_601(ReportContext& rc);   // Station Groups
void ReportOfMmc_604(ReportContext& rc);   // Internal Page Zones
void ReportOfMmc_605(ReportContext& rc);   // External Page Zones
void ReportOfMmc_606(ReportContext& rc);   // System Speed Dial

} // namespace q40::reports
