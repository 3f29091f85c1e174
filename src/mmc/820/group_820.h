#pragma once
#include "mmc/820/print_830.h"
#include "rules/mmc_rules.h"
#include "mmcapi/sheet_surface.h"

// The network sheets, MMC 820-839: address lists, card-related settings, virtual-extension
// port types, class-of-service items, station-number lists, the port entries of the
// gateway tables, the system's network record, card network settings, number and address
// tables, gateway, frame and text settings, the network items and the SIP contacts. Their tables are read and written through declared cells
// (mmc/common/field_cells.h); docs/NETWORK_SHEETS.md.
namespace q40 {

// An MMC without a description (827) fills and saves nothing.

// The per-MMC registrations, one function per family of sheets.
void RegisterAddressListSheet();   // 820
void RegisterCardSheets();         // 821, 826, 828
void RegisterPortTypeSheet();      // 822
void RegisterClassItemSheet();     // 823
void RegisterStationNumberSheets();      // 824, 825
void RegisterPortEntrySheet();     // 829
// The editing rules of each MMC that the rule tables cannot express, for its description
// (editing_rules_820.cpp).
MmcEditRules RulesOf820();
MmcEditRules RulesOf823();
MmcEditRules RulesOf824();
MmcEditRules RulesOf826();
MmcEditRules RulesOf829();
void RegisterNetworkRecordSheet(); // 830
void RegisterCardNetworkSheet();   // 831
void RegisterKeyedListSheets();    // 832, 833, 838
void RegisterGatewaySheet();       // 834
void RegisterFrameSettingsSheet(); // 835
void RegisterNetworkTextSheet();   // 836
void RegisterNetworkItemsSheet();  // 837
void RegisterSipContactSheet();    // 839
// The print layout of each of 830-839 in the frame of 830-849, for its description.
print830::NetPrint NetPrintOf830();
print830::NetPrint NetPrintOf831();
print830::NetPrint NetPrintOf832();
print830::NetPrint NetPrintOf833();
print830::NetPrint NetPrintOf834();
print830::NetPrint NetPrintOf835();
print830::NetPrint NetPrintOf836();
print830::NetPrint NetPrintOf837();
print830::NetPrint NetPrintOf838();
print830::NetPrint NetPrintOf839();
// The editing rules of 830-837 (editing_rules_830.cpp).
MmcEditRules RulesOf830();
MmcEditRules RulesOf831();
MmcEditRules RulesOf834();
MmcEditRules RulesOf835();
MmcEditRules RulesOf836();
MmcEditRules RulesOf837();

} // namespace q40
