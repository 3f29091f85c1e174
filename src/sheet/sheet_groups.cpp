#include "sheet/group_registry.h"
#include "mmc/100/group_100.h"

namespace q40 {

// The MMC groups of this build. A group module adds one line here, for example
//     RegisterSheetGroup(SheetGroup::G100, {Set_SheetOfMmc_100, Update_DataToDbOfMmc_100});
// An MMC of a group that is not listed opens laid out but unfilled, with a message.
void RegisterSheetGroups()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterSheetGroup(SheetGroup::G100, {Set_SheetOfMmc_100, Update_DataToDbOfMmc_100});
}

} // namespace q40
