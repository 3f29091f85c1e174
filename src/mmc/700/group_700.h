#pragma once
#include "rules/mmc_rules.h"

namespace q40 {

class SheetSurface;

// The sheets of MMC 700-719, 7091 and 7092: each MMC registers its own description; MMC 700
// and 706 open as laid out and write nothing.

// The sheets of the group, by kind (one file each).
void RegisterCosFeatureSheet();   // 701
void RegisterCodeTableSheets();   // 702, 703, 704
void RegisterSystemSpeedDialSheet();    // 705
void RegisterCodeListSheets();    // 707, 708, 709 (7091, 7092), 710
void RegisterTenantTableSheets(); // 711, 712, 713, 715
void RegisterCodeRouteSheet();    // 714
void RegisterSettingsPages();     // 716
void RegisterTextTableSheets();   // 717, 718, 719
// The editing rules that the rule tables cannot express.
MmcEditRules RulesOf701();
MmcEditRules RulesOf705();
MmcEditRules RulesOf707();
MmcEditRules RulesOf708();
MmcEditRules RulesOf709();
MmcEditRules RulesOf7091();
MmcEditRules RulesOf7092();
MmcEditRules RulesOf710();
MmcEditRules RulesOf711();
MmcEditRules RulesOf713();
MmcEditRules RulesOf714();
MmcEditRules RulesOf716();
MmcEditRules RulesOf718();
MmcEditRules RulesOf702And703();

} // namespace q40
