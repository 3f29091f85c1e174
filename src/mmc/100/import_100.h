#pragma once

// The import writers of the 100 group (MmcProcs::workbookImport).
namespace q40::import {

class ImportRun;

void ImportSpeedDials(ImportRun& run);   // 105

} // namespace q40::import
