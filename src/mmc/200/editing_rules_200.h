#pragma once
#include "rules/mmc_rules.h"

namespace q40 {

// The editing rules of the sheets of the 200 group that the rule tables cannot express, each
// kept in its MMC's description: MMC 217 (station pairs), 219 (a new key clears its row; the
// key decides the columns), 222 (stations of type 5 only) and 224 (its line type also takes the
// numbers of the tenant's groups of type 8).
MmcEditRules RulesOf217();
MmcEditRules RulesOf219();
MmcEditRules RulesOf222();
MmcEditRules RulesOf224();

} // namespace q40
