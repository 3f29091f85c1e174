#include "mmc/mmc_groups.h"
#include "sheet/group_registry.h"

namespace q40 {

// The groups register their dispatch rows with everything else they bring (mmc/mmc_groups.h).
// An MMC of a group that registered no row opens laid out but unfilled, with a message.
void RegisterSheetGroups()
{
    EnsureMmcGroupsRegistered();
}

} // namespace q40
