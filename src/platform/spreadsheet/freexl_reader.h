#pragma once
#include "platform/spreadsheet/spreadsheet_reader.h"

// Reading over freexl, in this process: what the workbook reader program does. Both throw
// SpreadsheetError(CannotOpen) when the file is missing, is no regular file or is no workbook
// freexl reads.
namespace q40::spreadsheet {

// The worksheet names, from freexl's parse of the workbook's metadata: no cell is read.
QStringList SheetNamesWithFreexl(const QString& path);

// The workbook with every cell parsed, for reading ranges.
std::unique_ptr<Workbook> OpenWithFreexl(const QString& path);

} // namespace q40::spreadsheet
