/*
 * Collects acceptable values, shows them through the installed window callback and applies what
 * that callback left in gPickedText.
 */
#include "rules/pick_list.h"
#include "rules/edit_state.h"

namespace q40 {

namespace {
PickListWindow& window()
{
    static PickListWindow w;
    return w;
}
} // namespace

void SetPickListWindow(PickListWindow w)
{
    window() = std::move(w);
}

void PickList::addItem(const QString& item)
{
    if (!item.isEmpty())
        items_.append(item);
}

bool PickList::offer(SheetSurface& sheet) const
{
    // Cleared first, so that a choice left by an earlier list cannot pass for one made now.
    gPickedText.clear();
    if (window())
        window()(items_);
    GridModel& grid = sheet.grdForm();
    if (!gPickedText.isEmpty()) {
        grid.setTextMatrix(grid.row(), grid.col(), gPickedText);
        return true;
    }
    grid.setTextMatrix(grid.row(), grid.col(), gOldCellText);
    gEditAccepted = false;
    return false;
}

} // namespace q40
