#include "rules/ui/install_rules.h"
#include "mmc/720/ui/frm_duplicate.h"
#include "rules/edit_hooks.h"
#include "rules/ui/frm_pick_list.h"

namespace q40 {

void InstallEditingRules()
{
    InstallSheetEditRules();
    InstallPickListWindow();
    InstallDuplicateWindow();   // the number plan's duplicate-number dialog
}

} // namespace q40
