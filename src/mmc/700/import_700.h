#pragma once

// The import writers of the 700 group (MmcProcs::workbookImport).
namespace q40::import {

class ImportRun;

void ImportSystemSpeedDials(ImportRun& run);   // 705
void ImportCodeList(ImportRun& run);           // 707, 708
void ImportIncomingDigits(ImportRun& run);     // 714

} // namespace q40::import
