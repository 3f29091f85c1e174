#include "sheet/group_registry.h"
#include <map>

namespace q40 {

namespace {

std::map<SheetGroup, SheetGroupProcs>& registry()
{
    static std::map<SheetGroup, SheetGroupProcs> groups;
    return groups;
}

bool inRange(int mmc, int first, int last) { return mmc >= first && mmc <= last; }

} // namespace

SheetGroup SheetGroupOfMmc(int mmc)
{
    if (inRange(mmc, 100, 199))
        return SheetGroup::G100;
    if (inRange(mmc, 200, 299))
        return SheetGroup::G200;
    if (inRange(mmc, 300, 399))
        return SheetGroup::G300;
    if (inRange(mmc, 400, 499) || mmc == 4251)
        return SheetGroup::G400;
    if (inRange(mmc, 500, 599))
        return SheetGroup::G500;
    if (inRange(mmc, 600, 699))
        return SheetGroup::G600;
    if (inRange(mmc, 700, 719) || mmc == 7091 || mmc == 7092)
        return SheetGroup::G700;
    if (inRange(mmc, 720, 739))
        return SheetGroup::G720;
    if (inRange(mmc, 740, 759))
        return SheetGroup::G740;
    if (inRange(mmc, 760, 799))
        return SheetGroup::G760;
    if (inRange(mmc, 800, 819) || mmc == 8051)
        return SheetGroup::G800;
    if (inRange(mmc, 820, 839))
        return SheetGroup::G820;
    if (inRange(mmc, 840, 859) || mmc == 8421 || mmc == 8511)
        return SheetGroup::G840;
    if (inRange(mmc, 860, 899))
        return SheetGroup::G860;
    return SheetGroup::G900;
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
