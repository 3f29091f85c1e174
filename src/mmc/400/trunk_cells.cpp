/*
 * Builds the cell descriptions that the trunk sheets place in their columns; nothing is read or
 * stored here, the presets only say how that is done.
 */
#include "mmc/400/trunk_cells.h"

namespace q40 {

FieldCell CodeCell(int base, QVariant emptyStores, std::optional<NotSetShows> notSet)
{
    // Without `notSet` the fallback follows the base: CodeCell(20) shows text 20 for a value not
    // set.
    return {.codec = FieldCodec::ListCode, .base = base, .notSet = notSet.value_or(ShowsListText(base)), .emptyStores = emptyStores};
}

FieldCell PlainNumberCell()
{
    return {.codec = FieldCodec::Value, .notSet = ShowsLiteral(QStringLiteral("0")), .emptyStores = 0, .reading = NumberReading::LeadingDigits};
}

FieldCell PortOrDigitsCell()
{
    return {.codec = FieldCodec::PortOrDigits};
}

std::vector<FieldCell> ColumnsFrom(int firstCol, int lastCol, const FieldCell& cell)
{
    std::vector<FieldCell> columns;
    // Columns 2 to 4 take fields 1 to 3; firstCol above lastCol gives an empty list.
    for (int col = firstCol; col <= lastCol; ++col)
        columns.push_back(At(col, col - 1, cell));
    return columns;
}

std::vector<FieldCell> EveryValueColumn(const GridModel& grid, const FieldCell& cell)
{
    return ColumnsFrom(grid.fixedCols(), grid.cols() - 1, cell);
}

} // namespace q40
