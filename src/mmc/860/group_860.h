#pragma once
#include "mmc/common/mmc_context.h"
#include "rules/mmc_rules.h"
#include "sheet/sheet_surface.h"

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
void RegisterSystemPrintLayouts();  // the print cases of 860-999
// The editing rules of each MMC that the rule tables cannot express, for its description
// (editing_rules_860.cpp).
MmcEditRules RulesOf860();
MmcEditRules RulesOf862();
MmcEditRules RulesOf863();
MmcEditRules RulesOf997();

} // namespace q40
