// Sorting the rows of the grid model.
#include "platform/grid/grid_error.h"
#include "platform/grid/grid_model.h"
#include "platform/grid/sort_keys.h"
#include <algorithm>

namespace q40 {

namespace {
// Accepts 0 to 8 and 10. The gap at 9 is why a plain range test up to UseColSort is not enough.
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
    // UseColSort is refused here because it tells setSort to read this very field. Stored in a
    // column, it would reach the key comparison, which treats every pair as equal under it.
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
    // Fixed rows never move: with one fixed row, a selection of rows 0 to 5 sorts rows 1 to 5.
    // Fewer than two remaining rows leave nothing to reorder.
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
    // Reached only once a sort is certain, so the early returns above leave an open edit alone.
    if (editing_)
        cancelEdit();

    // Each row's keys are read once: a numeric or generic order parses every text, and a sort
    // compares each row many times.
    struct Keyed {
        std::vector<SortKey> keys;
        RowData row;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(size_t(last - first + 1));
    for (int r = first; r <= last; ++r) {
        // The row is moved out, not copied, so its slot in rows_ holds no usable data until the
        // loop after the sort writes it back. That is why the keys are read from entry.row.
        Keyed entry{{}, std::move(rows_[size_t(r)])};
        for (const Key& k : keys)
            entry.keys.push_back(SortKeyOf(entry.row.cells[size_t(k.col)].text, k.order));
        keyed.push_back(std::move(entry));
    }
    // The first key that differs decides; later columns only break ties. Rows equal in all keys
    // keep their previous order because the sort is stable.
    std::stable_sort(keyed.begin(), keyed.end(), [&keys](const Keyed& a, const Keyed& b) {
        for (size_t i = 0; i < keys.size(); ++i) {
            const int c = compareSortKeys(a.keys[i], b.keys[i], keys[i].order);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    for (int r = first; r <= last; ++r)
        rows_[size_t(r)] = std::move(keyed[size_t(r - first)].row);
    clampScroll();
    notify(Content | Format | Structure);
}

} // namespace q40
