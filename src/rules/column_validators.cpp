/*
 * Compares a newly typed cell with the rest of its column and refuses a conflict through Refuse,
 * sorts a column around its free value, and copies a row's cells to the rows of the paired
 * station. The three checks skip the edited row itself and stop at the first conflict, so one edit
 * is refused at most once. Sorting and copying write straight to the grid and refuse nothing.
 */
#include "rules/column_validators.h"
#include "core/port_lookup.h"
#include "platform/vb/runtime.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"

namespace q40 {

using namespace rules;

namespace {

QString trimmedCell(GridModel& grid, int row, int col)
{
    return grid.textMatrix(row, col).trimmed();
}

void refuseConflict(GridModel& grid, int row, int col, int prompt)
{
    Refuse(grid, row, col, RuleText(prompt), RuleText(Text::InputError));
}

} // namespace

void CheckDuplicateInColumn(SheetSurface* sheet, int first, int last, int row, int col)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    const QString mine = trimmedCell(grid, row, col);
    if (mine.isEmpty())
        return;
    for (int i = first; i <= last; ++i) {
        if (i == row)
            continue;
        const QString other = trimmedCell(grid, i, col);
        if (!other.isEmpty() && other == mine) {
            refuseConflict(grid, row, col, Text::ColumnConflict);
            return;
        }
    }
}

void CheckPrefixInColumn(SheetSurface* sheet, int first, int last, int row, int col)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    // The new text as the grid holds it; the others trimmed.
    const QString mine = grid.textMatrix(row, col);
    if (mine.isEmpty())
        return;
    for (int i = first; i <= last; ++i) {
        if (i == row)
            continue;
        const QString other = trimmedCell(grid, i, col);
        if (other.isEmpty())
            continue;
        // Both directions are needed: with "12" in the column "123" is refused, and with "123"
        // there "12" is refused.
        if (mine.startsWith(other) || other.startsWith(mine)) {
            refuseConflict(grid, row, col, Text::ColumnConflict);
            return;
        }
    }
}

void CheckDuplicateInRange(SheetSurface* sheet, int first, int last, int row, int col, const QString& free)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    const QString mine = trimmedCell(grid, row, col);
    for (int i = first; i <= last; ++i) {
        if (i == row)
            continue;
        const QString other = trimmedCell(grid, i, col);
        // Skipping empty and free cells also covers the new text: if it is empty or the free value
        // itself, nothing is left that could equal it.
        if (other.isEmpty() || other == free)
            continue;
        if (other == mine) {
            refuseConflict(grid, row, col, Text::AlreadyInUse);
            return;
        }
    }
}

void KeepColumnOrdered(SheetSurface* sheet, int first, int last, int col, const QString& free)
{
    if (!IsSheetWindow(sheet))
        return;
    GridModel& grid = sheet->grdForm();
    const qint64 f = LeadingNumber(free);
    const auto valueAt = [&](int r) { return LeadingNumber(trimmedCell(grid, r, col)); };
    for (int i = first; i <= last; ++i) {
        for (int j = i + 1; j <= last; ++j) {
            // Read again for each pair, because an earlier exchange may have changed either cell.
            const qint64 vi = valueAt(i);
            const qint64 vj = valueAt(j);
            // Two used values are exchanged when the lower one is smaller; a free value above a
            // used one always moves down. With free value 0, the cells 5, 0, 3 become 3, 0, 5 and
            // then 3, 5, 0.
            const bool exchange = (vi != f && vj != f) ? vj < vi : (vi == f && vj != f);
            if (!exchange)
                continue;
            // The lower cell takes the former value written as a whole number, so an empty
            // free cell moves down as the free value itself.
            grid.setTextMatrix(i, col, grid.textMatrix(j, col));
            grid.setTextMatrix(j, col, QString::number(vi));
        }
    }
}

void CopyToPairedStationRows(SheetSurface& sheet, int row, int firstCol, int lastCol)
{
    GridModel& grid = sheet.grdForm();
    const int stationCol = grid.fixedCols() - 1;
    const QString partner = vb::Trim(GetPairPort(grid.textMatrix(row, stationCol), TenantIndexOf(sheet)));
    if (partner.isEmpty())
        return;
    // The range is cut to the columns the grid has, so a caller may pass a lastCol beyond the last
    // one.
    lastCol = std::min(lastCol, grid.cols() - 1);
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        if (r == row || vb::Trim(grid.textMatrix(r, stationCol)) != partner)
            continue;
        for (int c = std::max(firstCol, 0); c <= lastCol; ++c)
            grid.setTextMatrix(r, c, grid.textMatrix(row, c));
    }
}

} // namespace q40
