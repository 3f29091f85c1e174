#pragma once
#include "common/print_grid.h"
#include "mmc/740/print_740.h"

namespace q40::test {

// The lines the group's layout prints for an MMC from the grid.
inline QStringList PrintedLines(int mmc, const GridModel& grid, const PrintSheet& sheet = {})
{
    return LayoutLines(&PrintDataOfMmc_740, mmc, grid, sheet);
}

} // namespace q40::test
