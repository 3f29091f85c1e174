#pragma once

// The import writer of one text per station port, shared by the station names (MMC 104) and
// the trunk names and descriptions (404, 405) (MmcProcs::workbookImport).
namespace q40::import {

class ImportRun;

void ImportStationTexts(ImportRun& run);

} // namespace q40::import
