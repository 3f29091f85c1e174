#pragma once

// The sheets of MMC 112 to 125, registered in the group's table (RegisterMmc100Sheets).
namespace q40 {

void RegisterStationOptionSheets();   // 112, 114, 119, 120, 121, 122: per-port options
void RegisterStationListSheets();     // 117, 118: the list of the station in the group selector
void RegisterMessageSheets();         // 115 (message selection), 125 (ports of MMC 303)

} // namespace q40
