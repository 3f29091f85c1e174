#pragma once

// The report layout of the 500 group (MmcProcs::report).
namespace q40::reports {

class ReportContext;

void ReportOfMmc_512(ReportContext& rc);   // Holiday Schedule

} // namespace q40::reports
