#pragma once
#include "sheet/sheet_surface.h"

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
void RegisterEditingRules_820();   // 820, 823, 824, 826, 829
void RegisterNetworkRecordSheet(); // 830
void RegisterCardNetworkSheet();   // 831
void RegisterKeyedListSheets();    // 832, 833, 838
void RegisterGatewaySheet();       // 834
void RegisterFrameSettingsSheet(); // 835
void RegisterNetworkTextSheet();   // 836
void RegisterNetworkItemsSheet();  // 837
void RegisterSipContactSheet();    // 839
void RegisterPrintLayouts_830();   // the print layouts of 830-839
void RegisterEditingRules_830();   // 830, 831, 834, 835, 836, 837

} // namespace q40
