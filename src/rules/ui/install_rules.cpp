/*
 * Installs the sheet edit rules and the window for their pick lists.
 */
#include "rules/ui/install_rules.h"
#include "rules/edit_hooks.h"
#include "rules/ui/frm_pick_list.h"

namespace q40 {

void InstallEditingRules()
{
    InstallSheetEditRules();
    InstallPickListWindow();
}

} // namespace q40
