#pragma once
#include "rules/mmc_rules.h"

namespace q40 {

// The editing rules of the group and zone sheets MMC 601 to 615 that the rule tables cannot
// express, each kept in its MMC's description: members by group type and duplicates, the queue
// limit, the speed-dial and amount totals, the limit of 100 stations with status 1, the number
// ranges of the pages of 614; which cells of 601-604 and 615 are typed and which keys their
// member rows take; the lists of 601; the line types of 601 and 607.
MmcEditRules RulesOf601();
MmcEditRules RulesOf605();
MmcEditRules RulesOf606();
MmcEditRules RulesOf607();
MmcEditRules RulesOf608();
MmcEditRules RulesOf609();
MmcEditRules RulesOf611();
MmcEditRules RulesOf612();
MmcEditRules RulesOf614();
MmcEditRules RulesOf615();
MmcEditRules RulesOf602To604();

} // namespace q40
