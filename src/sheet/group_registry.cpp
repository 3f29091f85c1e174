/*
 * Keeps one map from dispatch row to procedures, shared by registration, lookup and clearing.
 */
#include "sheet/group_registry.h"
#include <map>

namespace q40 {

namespace {

std::map<SheetGroup, SheetGroupProcs>& registry()
{
    // Built on first use, so registration does not depend on static initialisation order.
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
    registry()[group] = std::move(procs);
}

const SheetGroupProcs* FindSheetGroup(SheetGroup group)
{
    const auto it = registry().find(group);
    // Points into the map, so it is valid only until ClearSheetGroups.
    return it == registry().end() ? nullptr : &it->second;
}

void ClearSheetGroups()
{
    registry().clear();
}

} // namespace q40
