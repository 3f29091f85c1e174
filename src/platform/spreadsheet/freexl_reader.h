#pragma once
#include "platform/spreadsheet/workbook_dump.h"

namespace q40::spreadsheet {

// Reads a workbook with freexl, in this process: what the workbook reader program writes out.
// Throws SpreadsheetError(CannotOpen) when the file is missing or is no workbook freexl reads.
WorkbookDump DumpWithFreexl(const QString& path);

} // namespace q40::spreadsheet
