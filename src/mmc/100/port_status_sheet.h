#pragma once
#include "platform/grid/grid_model.h"

namespace q40 {

// MMC 108 shows its 66 data columns five pages at a time: gives the columns of one page (the
// group index, 0 to 4) their widths and every other data column width 0. The sheet window
// runs it again when the user picks another page.
void SetPortStatusPage(GridModel& grid, int page);

} // namespace q40
