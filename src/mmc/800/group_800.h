#pragma once
#include "rules/mmc_rules.h"
#include "mmcapi/sheet_surface.h"

// The hardware and system sheets, MMC 800-819 and 8051: the system password, MMC access per
// tenant, port tenants, the card map of the two cabinets with the device of every port, the
// type table, card options, single values, the country and the system parameter records.
namespace q40 {

// 800, 813-815 and 817-819 have no description and fill and save nothing; 804, the port
// summary, has one without fill or save (layoutOnly).

// The per-MMC registrations, one function per family of sheets.
void RegisterAccessSheets();        // 801 system password, 802 MMC access
void RegisterPortTenantSheet();     // 803
void RegisterParameterSheets();     // 805, 8051
void RegisterCardMapSheet();        // 806 (and its port table 8061)

// MMC 806 printed to a file: the card grid, then each shown card's line and port list.
class FileSheet;
void WriteCardMapToFile(FileSheet& file);
void RegisterTypeTableSheet();      // 807
void RegisterCardOptionSheets();    // 808, 810
void RegisterSingleValueSheets();   // 809, 811, 812
void RegisterPairedOptionSheet();   // 816
// The editing rules of each MMC that the rule tables cannot express, for its description
// (editing_rules_800.cpp).
MmcEditRules RulesOf801();
MmcEditRules RulesOf805();
MmcEditRules RulesOf8051();
MmcEditRules RulesOf806();
MmcEditRules RulesOf807();
MmcEditRules RulesOf816();

} // namespace q40
