#pragma once

// The report layouts of the 720 group (MmcProcs::report).
namespace q40::reports {

class ReportContext;

void ReportOfMmc_722(ReportContext& rc);   // Key Programming
void ReportOfMmc_728(ReportContext& rc);   // CLIP Translation

} // namespace q40::reports
