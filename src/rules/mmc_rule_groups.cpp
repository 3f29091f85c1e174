#include "mmc/mmc_groups.h"
#include "rules/mmc_rules.h"

namespace q40 {

// The per-MMC rules of the groups of this build: each group registers its own with the rest of
// what it brings (mmc/mmc_groups.h).
void RegisterMmcRuleGroups()
{
    EnsureMmcGroupsRegistered();
}

} // namespace q40
