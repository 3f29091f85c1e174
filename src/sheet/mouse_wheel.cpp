/*
 * Moves a grid's cursor by a fixed step, held within the non-fixed rows.
 */
#include "sheet/mouse_wheel.h"

namespace q40 {

void ScrollSheetByWheel(GridModel& grid, int delta)
{
    if (grid.rows() <= grid.fixedRows())
        return;   // nothing to move over
    const int row = grid.row();
    int target;
    // With 25 rows and the cursor on 18, row 28 does not exist, so the target is 24.
    if (delta <= 0)
        target = row + kWheelRows < grid.rows() ? row + kWheelRows : grid.rows() - 1;
    else
        target = row - kWheelRows > grid.fixedRows() ? row - kWheelRows : grid.fixedRows();
    grid.setRow(target);
    if (!grid.rowIsVisible(target))
        grid.setTopRow(target);
}

} // namespace q40
