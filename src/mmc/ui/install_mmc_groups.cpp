/*
 * Registers the groups first, then installs the number plan's duplicate window.
 */
#include "mmc/ui/install_mmc_groups.h"
#include "mmc/720/ui/frm_duplicate.h"
#include "mmc/mmc_groups.h"

namespace q40 {

void InstallMmcGroups()
{
    RegisterMmcGroups();
    InstallDuplicateWindow();
}

} // namespace q40
