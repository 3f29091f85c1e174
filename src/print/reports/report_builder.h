#pragma once
#include "print/preview_document.h"
#include <QString>

// The frame around every report: the page header (report group " -> " report), the footer
// with the date and page number, the document, the shared record sets and the empty-table
// check, then the layout of the MMC.
namespace q40::reports {

// The header of a report: text 500 + group, " -> ", text 504 + report.
QString ReportHeader(int group, int report);

// Builds the document of the report of `mmc` (group 0 to 3, report 0 to 13) from the open
// configuration. An MMC without a layout gives the header and footer alone (or text 2247 when
// its table is empty). A database error ends the report: the document keeps what was written,
// is ended as usual and the error's text is returned; empty when the report went through.
QString BuildReport(print::PreviewDocument& document, int mmc, int group, int report);

} // namespace q40::reports
