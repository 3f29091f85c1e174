/*
 * Finds an MMC's two groups in one process-wide table; before installation every number gets the
 * default G900 and Mmc850.
 */
#include "mmcapi/group_of_mmc.h"

namespace q40 {

namespace {

struct GroupTable {
    std::span<const MmcGroupLine> lines;
    MmcGroupOf outside{SheetGroup::G900, PrintGroup::Mmc850};
};

GroupTable& table()
{
    static GroupTable installed;
    return installed;
}

} // namespace

void SetMmcGroupTable(std::span<const MmcGroupLine> lines, MmcGroupOf outside)
{
    table() = {lines, outside};
}

MmcGroupOf GroupOfMmc(int mmc)
{
    for (const MmcGroupLine& line : table().lines) {
        // Both ends are inclusive: 199 matches 110 to 199, 200 does not.
        if (mmc >= line.first && mmc <= line.last)
            return {line.row, line.print};
    }
    return table().outside;
}

} // namespace q40
