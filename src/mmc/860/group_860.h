#pragma once
#include "mmc/860/print_850.h"
#include "mmcapi/mmc_description.h"
#include "rules/mmc_rules.h"
#include "mmcapi/sheet_surface.h"

// The system option, log and maintenance sheets: MMC 860-899 through the 860 row of the
// dispatch, and the numbers outside every numbered group (902, 990, 997) through the 900 row.
// docs/SYSTEM_SHEETS.md.
namespace q40 {

// ---- the group's registrations
void RegisterSystemOptionSheet();   // 860
void RegisterMemoryDumpSheet();     // 990
void RegisterCardSettingsSheet();   // 862
void RegisterNodeInformationSheet(); // 863
void RegisterSystemPortSheets();    // 867, 890
void RegisterLogSheets();           // 889, 997
void RegisterSystemTimerSheet();    // 902
// The editing rules of each MMC that the rule tables cannot express, for its description
// (editing_rules_860.cpp).
MmcEditRules RulesOf860();
MmcEditRules RulesOf862();
MmcEditRules RulesOf863();
MmcEditRules RulesOf997();
// The prints of 860-999 in the frame from 850 up, for their descriptions (print_860.cpp).
print850::Print PrintOf860();
print850::Print PrintOf863();
print850::Print PrintOf889();
print850::Print PrintOf902();
print850::Print PrintOf990();
print850::Print PrintOf997();

} // namespace q40
