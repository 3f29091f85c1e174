// Sorting the rows of the grid model.
#include "platform/grid/grid_error.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/sort_keys.h"
#include <algorithm>

namespace q40 {

namespace {
bool isKnownOrder(int order)
{
    return (order >= int(SortOrder::None) && order <= int(SortOrder::TextDescending))
        || order == int(SortOrder::UseColSort);
}
} // namespace

int GridModel::colSort(int col) const
{
    checkCol(col, "ColSort");
    return cols_[size_t(col)].sort;
}

void GridModel::setColSort(int col, int order)
{
    checkCol(col, "ColSort");
    if (!isKnownOrder(order) || order == int(SortOrder::UseColSort))
        throw ControlError(ControlErrorCode::InvalidPropertyValue,
                           QStringLiteral("Invalid value %1 for ColSort").arg(order));
    cols_[size_t(col)].sort = order;
}

void GridModel::setSort(int order)
{
    if (!isKnownOrder(order))
        throw ControlError(ControlErrorCode::InvalidPropertyValue,
                           QStringLiteral("Invalid value %1 for Sort").arg(order));
    if (order == int(SortOrder::None) || row_ < 0 || col_ < 0)
        return;
    const CellRange sel = getSelection();
    const int first = std::max(sel.top, fixedRows_);
    const int last = sel.bottom;
    if (last - first < 1)
        return;

    struct Key {
        int col;
        SortOrder order;
    };
    std::vector<Key> keys;
    for (int c = sel.left; c <= sel.right; ++c) {
        const int o = order == int(SortOrder::UseColSort) ? cols_[size_t(c)].sort : order;
        if (o != int(SortOrder::None))
            keys.push_back({c, SortOrder(o)});
    }
    if (keys.empty())
        return;
    if (editing_)
        cancelEdit();

    std::stable_sort(rows_.begin() + first, rows_.begin() + last + 1,
                     [&keys](const RowData& a, const RowData& b) {
                         for (const Key& k : keys) {
                             const int c = compareForSort(a.cells[size_t(k.col)].text,
                                                          b.cells[size_t(k.col)].text, k.order);
                             if (c != 0)
                                 return c < 0;
                         }
                         return false;
                     });
    clampScroll();
    notify(Content | Format | Structure);
}

} // namespace q40
