#pragma once
#include "sheet/sheet_surface.h"

namespace q40 {

// The parts of the 100 group's layouts that sheet_draw cannot say, run after the general
// layout and before the fill: MMC 105 lists the stations of the tenant in the group selector,
// MMC 108 its five pages and its numbered title cells. Other numbers are left alone.
void Draw_SheetOfMmc_Exception_100(SheetSurface& sheet, int mmc, int tenant, int group);

} // namespace q40
