#pragma once

// The report layout of the 300 group (MmcProcs::report).
namespace q40::reports {

class ReportContext;

void ReportOfMmc_302(ReportContext& rc);   // Pickup Groups

} // namespace q40::reports
