#include "mmc/mmc_groups.h"
#include "sheet/group_registry.h"

namespace q40 {

// The rows come from the table of the MMC groups, registered with everything the groups bring
// (mmc/mmc_groups.h). An MMC of a row that is not registered opens laid out but unfilled, with a
// message.
void RegisterSheetGroups()
{
    EnsureMmcGroupsRegistered();
}

} // namespace q40
