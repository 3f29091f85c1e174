#pragma once
#include "rules/mmc_rules.h"

// The editing rules of the group's sheets, each kept in its MMC's description: the number
// plan's number check and editable tenant column (MMC 724), the key function and value cells of
// the key sheets (MMC 722 and 723) and the lists of 726-734.
namespace q40 {

MmcEditRules RulesOf724();
MmcEditRules RulesOf722And723();
MmcEditRules RulesOf726();
MmcEditRules RulesOf728();
MmcEditRules RulesOf730();
MmcEditRules RulesOf732();
MmcEditRules RulesOf733();
MmcEditRules RulesOf734();

} // namespace q40
