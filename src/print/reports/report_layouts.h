#pragma once

// The fourteen report layouts, one per MMC, each writing its lines through the context. The
// frame (report_builder.h) has opened the shared record sets and, for every MMC but 100 and
// 404, checked that the MMC's table holds records. Database errors reach the frame.
namespace q40::reports {

class ReportContext;

// Extension reports.
void ReportOfMmc_104(ReportContext& rc);   // Extension List
void ReportOfMmc_100(ReportContext& rc);   // Extension Details (with MMC 301)
void ReportOfMmc_722(ReportContext& rc);   // Key Programming
// Trunk reports.
void ReportOfMmc_404(ReportContext& rc);   // Trunk List (with MMC 405)
void ReportOfMmc_714(ReportContext& rc);   // DID Translation
// Group reports.
void ReportOfMmc_302(ReportContext& rc);   // Pickup Groups
void ReportOfMmc_601(ReportContext& rc);   // Station Groups
void ReportOfMmc_604(ReportContext& rc);   // Internal Page Zones
void ReportOfMmc_605(ReportContext& rc);   // External Page Zones
// Table reports.
void ReportOfMmc_512(ReportContext& rc);   // Holiday Schedule
void ReportOfMmc_606(ReportContext& rc);   // System Speed Dial
void ReportOfMmc_707(ReportContext& rc);   // Authorisation Codes
void ReportOfMmc_708(ReportContext& rc);   // Account Codes
void ReportOfMmc_728(ReportContext& rc);   // CLIP Translation

} // namespace q40::reports
