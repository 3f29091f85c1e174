#pragma once

// The import writers of the 720 group (MmcProcs::workbookImport).
namespace q40::import {

class ImportRun;

void ImportNumberList(ImportRun& run);   // 728

} // namespace q40::import
