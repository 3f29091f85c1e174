// The group of MMC 800-819 and 8051: hardware and system sheets. Its registration: the
// MMCs, print layouts and editing rules it brings (see mmc/mmc_groups.h).
#include "mmc/800/access_sheets.h"
#include "mmc/800/group_800.h"
#include "mmc/800/print_800.h"
#include "print/print_registry.h"
#include "rules/card_sheet_rules.h"
#include "rules/editability_rules.h"
#include "rules/mmc_rules.h"
#include "rules/value_list_rules.h"

namespace q40 {

void RegisterMmcGroup_800()
{
    RegisterAccessSheets();
    RegisterPortTenantSheet();
    RegisterParameterSheets();
    RegisterCardMapSheet();
    RegisterTypeTableSheet();
    RegisterCardOptionSheets();
    RegisterSingleValueSheets();
    RegisterPairedOptionSheet();
    RegisterPrintLayout(PrintGroup::Mmc800, &PrintDataOfMmc_800);

    RegisterAfterEditRuleOfMmc(801, [](MmcAfterEdit& call) { MarkPasswordEdited(call.grid); });
    RegisterAfterEditRuleOfMmc(806, CheckAfterEditOfCardSheet);
    RegisterAfterEditRuleOfMmc(807, CheckAfterEditOfTypeTable);
    // The editability and value-list rules of every sheet came with the card sheet's rules;
    // they register here so that re-registering the groups restores them too.
    RegisterEditabilityRules();
    RegisterValueListRules();
}

} // namespace q40
