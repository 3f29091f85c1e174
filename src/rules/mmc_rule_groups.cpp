#include "mmc/100/after_edit_100.h"
#include "mmc/200/after_edit_200.h"
#include "rules/mmc_rules.h"

namespace q40 {

// The per-MMC rules of the groups of this build. A group module adds its registration here.
void RegisterMmcRuleGroups()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterAfterEditRules_100();
    RegisterAfterEditRules_200();
}

} // namespace q40
