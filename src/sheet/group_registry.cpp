#include "sheet/group_registry.h"
#include "mmc/mmc_groups.h"
#include <map>

namespace q40 {

namespace {

std::map<SheetGroup, SheetGroupProcs>& registry()
{
    static std::map<SheetGroup, SheetGroupProcs> groups;
    return groups;
}

} // namespace

SheetGroup SheetGroupOfMmc(int mmc)
{
    return GroupOfMmc(mmc).row;
}

void RegisterSheetGroup(SheetGroup group, SheetGroupProcs procs)
{
    RegisterSheetGroups();   // the groups first, so that this registration is not replaced by them
    registry()[group] = std::move(procs);
}

const SheetGroupProcs* FindSheetGroup(SheetGroup group)
{
    RegisterSheetGroups();
    const auto it = registry().find(group);
    return it == registry().end() ? nullptr : &it->second;
}

void ClearSheetGroups()
{
    RegisterSheetGroups();   // so that a later first dispatch does not register them again
    registry().clear();
}

} // namespace q40
