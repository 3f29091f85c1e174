#pragma once
#include "rules/mmc_rules.h"

namespace q40 {

// The editing rules of the trunk sheets that the rule tables cannot express, each kept in its
// MMC's description: MMC 406 (its line type also takes every station number), 411 (the
// sub-kind follows the line kind), 419 and 435 (their option lists), 420 (a mode empties its
// count; the count's range follows the mode), 426 (a target of line type 4260 and its kind
// text) and 430 (a value goes to every port of its block).
MmcEditRules RulesOf406();
MmcEditRules RulesOf411();
MmcEditRules RulesOf419();
MmcEditRules RulesOf420();
MmcEditRules RulesOf426();
MmcEditRules RulesOf430();
MmcEditRules RulesOf435();

} // namespace q40
