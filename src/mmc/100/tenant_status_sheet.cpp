/*
 * Shows one tenant's record as a column of texts and offers no save. The fill looks up the record,
 * lets rowText format each field by its row, then hides some rows and aligns the label columns.
 */
#include "data/field_positions.h"
#include "mmc/100/group_100.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"

// MMC 199, view-only: the record of the tenant chosen in the tenant selector, one value per
// row in column 2 (row r the field r after the tenant); rows 1, 3 and 4 are kept hidden.
namespace q40 {

namespace {

constexpr int kValueCol = 2;
constexpr int kLastRow = 14;
constexpr int kHiddenRows[] = {1, 3, 4};
const QString kZero = QStringLiteral("0");

// Rows 1 and 2 take list texts from base 0 and row 5 from base 10, so code 2 in row 5 is text 12.
// The number rows differ only in the marker passed for a value not set.
QString rowText(MmcContext& context, int row, const QVariant& v)
{
    switch (row) {
    case 1:
    case 2:
        return context.itemSelect ? OptionCellText(*context.itemSelect, v, 0) : QString();
    case 3:
    case 4:
        return NumberCellText(v, kOptionNotSet, kZero);
    case 5:
        return context.itemSelect ? OptionCellText(*context.itemSelect, v, 10) : QString();
    default:
        return NumberCellText(v, kNoPort, kZero);
    }
}

void fillTenantStatus(MmcContext& context)
{
    GridModel& grid = context.grid();
    // The port lookup is reused with tenant_no as its key and leaves the table on the record that
    // the loop reads.
    const bool found = FindPortRecord(context.table(), context.tenant, QStringLiteral("tenant_no"));
    for (int row = 1; row <= kLastRow && row < grid.rows(); ++row) {
        if (found)
            grid.setTextMatrix(row, kValueCol, rowText(context, row, context.table().field(F199::tenant_type + (row - 1))));
        else
            grid.setTextMatrix(row, kValueCol, row <= 2 ? QString() : kZero);
    }
    // The minimum goes first, because a larger one would keep the rows below from shrinking to 0.
    grid.setRowHeightMin(0);
    for (int row : kHiddenRows) {
        if (row < grid.rows())
            grid.setRowHeight(row, 0);
    }
    if (grid.rows() > grid.fixedRows()) {
        grid.select(grid.fixedRows(), 0, grid.rows() - 1, 1);
        // With the repeat style the alignment applies to the whole selection, so both the
        // selection and the style must be set before it.
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

} // namespace

void RegisterTenantStatusSheet()
{
    RegisterMmc(199, {fillTenantStatus, nullptr});
}

} // namespace q40
