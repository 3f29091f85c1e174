#pragma once
#include "platform/grid/grid_model.h"

namespace q40 {

// The password cell of MMC 801 was edited: a save writes what it shows, even the mask.
void MarkPasswordEdited(GridModel& grid);

} // namespace q40
