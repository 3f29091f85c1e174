#pragma once
#include "mmc/820/print_830.h"
#include "mmc/860/print_850.h"
#include "mmc/common/field_cells.h"
#include "rules/mmc_rules.h"
#include "mmcapi/sheet_surface.h"

// The wireless sheets (MMC 845-849) and the system's status and list sheets (MMC 850-859,
// 8511). They plug into the fill and save frames of the IP station group (mmc/840/group_840.h)
// by registering their procedures; docs/WIRELESS_SHEETS.md.
namespace q40 {

// ---- MMC 845: the pages of its group selector
// The wireless mode decides the pages: mode 1 has 12 base stations (records item 1), mode 0
// has 40 (item 2), mode 2 none; the interface cards (item 3) follow the base stations.
struct WirelessPage {
    enum class Kind { System,
                      SystemValues,
                      BaseStation,
                      Card };
    Kind kind = Kind::System;
    int item = 0;   // the record's key: item, wbs_no
    int wbs = 0;
};
constexpr int kWirelessModeMulti = 0;     // 40 base stations
constexpr int kWirelessModeSingle = 1;    // 12 base stations
constexpr int kWirelessModeOff = 2;       // none
int LastBaseStationPage(int mode);
WirelessPage WirelessPageOf(int group, int mode);

// The selector's entries of MMC 845 for a mode, rebuilt after the mode changed off-line.
void RebuildWirelessPages(SheetSurface& sheet);

// ---- MMC 850: the digits of a slot row of cards 29 and 52, one per group of ports (four ports
// a group on a card of more than four, else two), rounded to the nearest, halves to even.
int SlotDigitCount(int ports);

// ---- the group's registrations
void RegisterWirelessSheet();        // 845
void RegisterWirelessPortSheets();   // 846, 849
void RegisterWirelessDeviceSheet();  // 847
void RegisterPortAddressSheet();     // 848
void RegisterStatusSheets();         // 850, 851, 856, 859, 8511
void RegisterRecordListSheets();     // 852, 853, 854
void RegisterVirtualCabinetSheet();  // 857
// MMC 857's rows in a new file (its newFile): table 857 gets the default card of every virtual
// place that has no row (gVcDefaultCard), table 8061 every port of the applicable
// virtual-cabinet ranges that it lacks; then the ports of every place, in 724 and 8061, take
// their devices by the rule of the sheets (mmc/common/virtual_port_device.h).
void Init_VirtualCabinet(db::Database& file);
// What a whole-configuration transfer does with the wireless items, for their descriptions
// (wireless_transfer.cpp): 845 with the items that follow it, 846-849 under the wireless option.
MmcTransfer TransferOf845();
MmcTransfer TransferOfWirelessItem();
// The print layouts of 845, 848 and 849 in the frame of 830-849, for their descriptions.
print830::NetPrint NetPrintOf845();
print830::NetPrint NetPrintOf848();
print830::NetPrint NetPrintOf849();
// The prints of 850-859 in the frame from 850 up, for their descriptions (print_845.cpp).
print850::Print PrintOf850();
print850::Print PrintOf851();
print850::Print PrintOf852();
print850::Print PrintOf853();
print850::Print PrintOf854();
print850::Print PrintOf856();
print850::Print PrintOf857();
print850::Print PrintOf859();
// The editing rules of each MMC that the rule tables cannot express, for its description
// (editing_rules_845.cpp).
MmcEditRules RulesOf845();
MmcEditRules RulesOf846();
MmcEditRules RulesOf848();
MmcEditRules RulesOf849();
MmcEditRules RulesOf852();
MmcEditRules RulesOf853();
MmcEditRules RulesOf854();
MmcEditRules RulesOf857();

} // namespace q40
