#pragma once

// The report layouts of the 700 group (MmcProcs::report).
namespace q40::reports {

class ReportContext;

void ReportOfMmc_714(ReportContext& rc);   // DID Translation
void ReportOfMmc_707(ReportContext& rc);   // Authorisation Codes
void ReportOfMmc_708(ReportContext& rc);   // Account Codes

} // namespace q40::reports
