#include "data/field_positions.h"
#include "mmc/600/group_600.h"
#include "mmc/600/group_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"

// MMC 600: six stations per tenant, in one record per tenant whose last field is the tenant.
// Data row r shows entry r: its number in column 0, the station of field r - 1 in column 1.
namespace q40 {

namespace {

enum Column { EntryCol = 0,
              StationCol = 1 };

RecordKeys keyOf(const MmcContext& context)
{
    return {{QStringLiteral("tenant_no"), context.tenant}};
}

void fillTenantOperators(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool found = FindKeyedRecord(table, keyOf(context));
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, EntryCol, QString::number(row));
        grid.setTextMatrix(row, StationCol, found ? StationCellText(table.field(F600::entry1 + row - 1), context.tenant) : QString());
    }
}

bool saveTenantOperators(MmcContext& context)
{
    GridModel& grid = context.grid();
    WriteKeyedRecord(context.table(), keyOf(context), [&](db::Recordset& record) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            record.setField(F600::entry1 + row - 1, StationCellPort(grid.textMatrix(row, StationCol), context.tenant));
    });
    return true;
}

} // namespace

void RegisterTenantOperatorSheet()
{
    RegisterMmc(600, {fillTenantOperators, saveTenantOperators});
}

} // namespace q40
