#pragma once
#include "mmcapi/sheet_surface.h"

// The trunk sheets, MMC 400-499 and 4251: the registration of its sheets, one function per
// family of MMCs. An MMC of the range without a sheet of its own (439-499) fills and saves
// nothing.
namespace q40 {

void RegisterTrunkOptionSheets();     // MMC 400-406, 408: options, texts, destinations per port
void RegisterTrunkPortListSheet();    // MMC 407: the listed ports
void RegisterTrunkStatusSheet();      // MMC 409: the status pages, view-only
void RegisterTrunkLineSheets();       // MMC 411, 412, 414, 415, 416: the line table and its sheets
void RegisterTrunkSettingSheets();    // MMC 410, 413, 417-419, 421, 422
void RegisterTenantTrunkSheet();      // MMC 420: one record per tenant
void RegisterTrunkDeviceSheets();     // MMC 423, 427: their saves set the ports' device codes
void RegisterTrunkCardSheets();       // MMC 424, 429, 431: one row per card
void RegisterTrunkWideSheets();       // MMC 425 and 4251 per pair of trunks, 430 per trunk
void RegisterTrunkEntrySheet();       // MMC 426: entries per pair of trunks, a page per entry number
void RegisterTrunkPortSettingSheets(); // MMC 428, 434-436 per port; 432 the call log, view-only
void RegisterTrunkPortTextSheets();   // MMC 433 the access matrix; 437 texts, 438 gains per port

} // namespace q40
