#include "platform/grid/edit_selection.h"
#include <algorithm>

namespace q40 {

namespace {

// The selection travels with its grid as a child object, so every grid has its own and it
// goes when the grid goes.
class EditSelectionHolder : public QObject {
public:
    using QObject::QObject;
    EditSelection selection;
};

EditSelectionHolder* holderOf(const GridModel& grid)
{
    return grid.findChild<EditSelectionHolder*>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

EditSelection EditSelectionOf(const GridModel& grid)
{
    const EditSelectionHolder* holder = holderOf(grid);
    return holder ? holder->selection : EditSelection{int(grid.editText().size()), 0};
}

void SetEditSelection(GridModel& grid, EditSelection selection)
{
    EditSelectionHolder* holder = holderOf(grid);
    if (!holder)
        holder = new EditSelectionHolder(&grid);
    const int size = int(grid.editText().size());
    holder->selection.start = std::clamp(selection.start, 0, size);
    holder->selection.length = std::clamp(selection.length, 0, size - holder->selection.start);
}

QString EditTextWithoutSelection(const GridModel& grid)
{
    const EditSelection selection = EditSelectionOf(grid);
    QString kept = grid.editText();
    kept.remove(selection.start, selection.length);
    return kept;
}

} // namespace q40
