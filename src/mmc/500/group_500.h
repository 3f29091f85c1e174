#pragma once
#include "rules/mmc_rules.h"

namespace q40 {

class SheetSurface;

// The sheets of MMC 500-599: each MMC of the group registers its own description; MMC 509 and
// 516-599 open as laid out and write nothing.
// The sheets of the group, by kind (one file each).
void RegisterItemSheets();          // 500, 501, 506, 510: one row per reference item
void RegisterPortTimerSheets();     // 502, 503: one row per port
void RegisterSystemValueSheets();   // 504, 505, 508, 511: labelled values in one column
void RegisterWeekScheduleSheet();   // 507
void RegisterDateListSheets();      // 512, 515
void RegisterTenantTimeSheets();    // 513, 514
// The editing rules of each MMC that the rule tables cannot express, for its description
// (editing_rules_500.cpp).
MmcEditRules RulesOf500();
MmcEditRules RulesOf501();
MmcEditRules RulesOf505();
MmcEditRules RulesOf506();
MmcEditRules RulesOf507();
MmcEditRules RulesOf511();
MmcEditRules RulesOf514();
MmcEditRules RulesOf512And513();

} // namespace q40
