#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/600/group_600.h"
#include "mmc/600/group_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"

// MMC 610: a list of entries per tenant, each a text and a number; grid row r is entry r - 1.
// A save replaces the tenant's records by one record for every row of the sheet, empty ones
// included, inside the save's transaction: a row that cannot be written leaves the old list.
namespace q40 {

namespace {

enum Column { NumberCol = 0,
              TextCol = 1,
              ValueCol = 2 };
enum Field { TextField = F610::entry_text,
             ValueField = F610::entry_value };

void fillEntries(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, NumberCol, QString::number(row));
        const bool found = FindKeyedRecord(
            table, {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("entry_no"), row - 1}});
        grid.setTextMatrix(row, TextCol, found ? TextCellText(table.field(TextField)) : QString());
        grid.setTextMatrix(row, ValueCol, found ? g600::NumberShown(table.field(ValueField), QString()) : QString());
    }
}

bool saveEntries(MmcContext& context)
{
    const GridModel& grid = context.grid();
    gDbConfig->execute(QStringLiteral("DELETE * FROM 610 WHERE tenant_no = ?"), {context.tenant});
    auto records = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 610 WHERE tenant_no = ?"), {context.tenant});
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString value = grid.textMatrix(row, ValueCol).trimmed();
        records->addNew();
        records->setField(QStringLiteral("tenant_no"), context.tenant);
        records->setField(QStringLiteral("entry_no"), row - 1);
        records->setField(TextField, TextCellValue(grid.textMatrix(row, TextCol)));
        records->setField(ValueField, value.isEmpty() ? 255 : g600::RoundedNumberOfCell(value));
        records->update();
    }
    return true;
}

} // namespace

void RegisterTenantEntrySheet()
{
    RegisterMmc(610, {.fill = fillEntries, .save = saveEntries, .printKeyIndex = 0});
}

} // namespace q40
