#pragma once
#include "sheet/sheet_surface.h"

// The sheets of MMC 112 to 125, registered in the group's table (RegisterMmc100Sheets).
namespace q40 {

void RegisterStationOptionSheets();   // 112, 114, 119, 120, 121, 122: per-port options
void RegisterStationListSheets();     // 117, 118: the list of the station in the group selector
void RegisterMessageSheets();         // 115 (message selection), 125 (ports of MMC 303)

// The group selector of MMC 117 and 118: the station numbers, in the tenant, of the ports whose
// record in table 611 (MMC 117) or 612 (MMC 118) has status 1, sorted as text.
void LayOutListStations(SheetSurface& sheet, int mmc, int tenant);

} // namespace q40
