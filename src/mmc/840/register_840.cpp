// The group of MMC 840-859, 8421 and 8511: IP station, wireless and status sheets. Its
// registration: the MMCs, print layouts and editing rules it brings (see
// mmc/mmc_groups.h).
#include "mmc/840/group_840.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

void RegisterMmcGroup_840()
{
    // No sheet of their own: their table is opened and nothing is drawn.
    for (const int mmc : {855, 858})
        RegisterMmc(mmc, {.fill = [](MmcContext&) {}, .printsNoLines = "no sheet of its own: its print is the header and footer alone"});
    RegisterIpStationSheets();
    RegisterSipPortSheet();
    RegisterIpItemSheets();
}

} // namespace q40
