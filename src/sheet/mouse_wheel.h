#pragma once
#include "platform/grid/grid_model.h"

namespace q40 {

// One turn of the mouse wheel over a sheet window moves the cursor of its main grid ten rows:
// towards the user (delta 0 or below) down, away from the user up, never past the last row or
// into the fixed rows; a row out of view becomes the first row shown. However far the wheel
// turned, one notice is ten rows.
void ScrollSheetByWheel(GridModel& grid, int delta);

constexpr int kWheelRows = 10;

} // namespace q40
