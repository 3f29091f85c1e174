/*
 * Drives a GridModel through the steps of a user's edit: select, open the editor, set the text,
 * commit. The other helpers go through OpenCellEditor, which leaves the editor open on success;
 * they then commit or cancel it.
 */
#include "common/cell_editing.h"
#include "platform/grid/grid_types.h"
#include <QCoreApplication>

namespace q40::test {

namespace {

bool endEdit(GridModel& grid, int row, int col, const QString& text)
{
    grid.setEditTextFromView(text);
    grid.commitEdit();
    // Lets queued reactions to the commit run before the cell is read back.
    QCoreApplication::processEvents();
    // Outer blanks are ignored, so " 5" kept as "5" counts as accepted.
    return grid.textMatrix(row, col).trimmed() == text.trimmed();
}

} // namespace

bool OpenCellEditor(GridModel& grid, int row, int col)
{
    // Leaving the cell first makes the entry an entry even when the cursor stood on it.
    grid.select(0, 0);
    grid.select(row, col);
    // Tested after the selection, so that it reflects whatever entering the cell has set.
    if (grid.editable() != int(EditMode::KeyboardMouse))
        return false;
    grid.editCell();
    return grid.isEditing();
}

QStringList CellListOf(GridModel& grid, int row, int col)
{
    if (!OpenCellEditor(grid, row, col))
        return {};
    const QStringList items = grid.comboItems();
    grid.cancelEdit();
    return items;
}

bool ChooseInCell(GridModel& grid, int row, int col, const QString& text)
{
    if (!OpenCellEditor(grid, row, col))
        return false;
    if (!grid.comboItems().contains(text)) {
        grid.cancelEdit();
        return false;
    }
    return endEdit(grid, row, col, text);
}

bool EnterInCell(GridModel& grid, int row, int col, const QString& text)
{
    return OpenCellEditor(grid, row, col) && endEdit(grid, row, col, text);
}

} // namespace q40::test
