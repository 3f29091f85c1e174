#pragma once
#include "platform/grid/grid_model.h"
#include <QStringList>

// Editing a sheet's grid as a user does, on any sheet (off-line or on-line): a cell is entered,
// its editor opened, and the edit ended, so the cell entry, before-edit and after-edit rules run.
namespace q40::test {

// Enters the cell and opens its editor; false when the cell may not be edited.
bool OpenCellEditor(GridModel& grid, int row, int col);
// The entries of the cell's list; empty when the cell may not be edited.
QStringList CellListOf(GridModel& grid, int row, int col);
// Chooses an entry of the cell's list, as the mouse does; false when the list does not offer the
// text or the rules put the old text back.
bool ChooseInCell(GridModel& grid, int row, int col, const QString& text);
// Ends an edit with a text of its own (the empty text too), as a paste does; true when the rules
// kept it.
bool EnterInCell(GridModel& grid, int row, int col, const QString& text);

} // namespace q40::test
