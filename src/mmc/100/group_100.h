#pragma once
#include "mmcapi/sheet_surface.h"

// The extension sheets, MMC 100-199: one record per station port as a rule.
namespace q40 {

// The per-MMC registrations, one function per family of sheets.
void RegisterStationSheets();      // 100, 102, 103, 104, 109, 110, 111
void RegisterPasscodeSheet();      // 101
void RegisterSpeedDialSheet();     // 105
void RegisterPortStatusSheet();    // 108
void RegisterTenantStatusSheet();  // 199
void RegisterStationOptionSheets();   // 112, 114, 119, 120, 121, 122: per-port options
void RegisterStationListSheets();     // 117, 118: the list of the station in the group selector
void RegisterMessageSheets();         // 115 (message selection), 125 (ports of MMC 303)

} // namespace q40
