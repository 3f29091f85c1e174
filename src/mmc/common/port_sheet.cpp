/*
 * Runs sheets whose rows stand for ports. A fill first lays the rows out, then takes the port from
 * column 0 of each row, looks up its record and passes both to a callback; a keyed save walks the
 * same rows and edits or adds one record per row. The declared-column sheets are built from these
 * two loops. The list rewrite works differently: one port owns all the rows, and its records are
 * deleted and added anew.
 */
#include "mmc/common/port_sheet.h"
#include "core/globals.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_globals.h"

namespace q40 {

int PortOfRow(const GridModel& grid, int row)
{
    return static_cast<int>(vb::Val(grid.textMatrix(row, 0)));
}

bool FindPortRecord(db::Recordset& table, int port, const QString& keyField)
{
    return FindKeyedRecord(table, {{keyField, port}});
}

void WritePortRecord(db::Recordset& table, int port, const RecordWrite& write, const QString& keyField)
{
    // The port goes into field 0 when a record is added, while the search uses keyField, so
    // keyField must name the table's first field or the new record would not be found again.
    EditOrAddRecord(table, FindPortRecord(table, port, keyField), [port](db::Recordset& record) { record.setField(0, port); }, write);
}

void FillPortRows(MmcContext& context, const std::function<void(int row, db::Recordset* record)>& fillRow)
{
    // The layout call is given no sheet, so the global is pointed at this context's sheet for the
    // call and put back afterwards. The layout has to run before the loop below reads the row
    // count.
    SheetSurface* previous = gActiveSheet;
    gActiveSheet = &context.sheet;
    CheckDeviceOfMmc(context.mmc, context.tenant);
    gActiveSheet = previous;
    GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const bool found = FindPortRecord(context.table(), PortOfRow(grid, row));
        // The callback gets the shared table itself, positioned on the port; the next row's search
        // moves it, so the pointer must not be kept.
        fillRow(row, found ? &context.table() : nullptr);
    }
}

void SaveKeyedRows(MmcContext& context, const std::function<void(int row, db::Recordset& record)>& writeRow)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        WritePortRecord(table, PortOfRow(grid, row), [&](db::Recordset& record) { writeRow(row, record); });
    }
}

MmcProcs PortColumnsProcs(std::vector<FieldCell> columns)
{
    // Both lambdas hold their own copy of the columns, since they run long after this call has
    // returned.
    return MmcProcs{
        [columns](MmcContext& context) {
            FillPortRows(context, [&](int row, db::Recordset* record) { FillRowCells(context, row, record, columns); });
        },
        [columns](MmcContext& context) {
            SaveKeyedRows(context, [&](int row, db::Recordset& record) { StoreRowCells(context, row, record, columns); });
            return true;
        },
    };
}

void RewritePortList(MmcContext& context, int port, const std::function<void(int row, db::Recordset& record)>& writeRow)
{
    if (port == kNoPort || !gDbConfig)
        return;
    const QString table = QString::number(context.mmc);
    // Opened before the delete and used again afterwards to add the new rows.
    auto owned = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1 WHERE port_no = ?").arg(table), {port});
    if (owned->recordCount() > 0)
        gDbConfig->execute(QStringLiteral("DELETE * FROM %1 WHERE port_no = ?").arg(table), {port});
    GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        owned->addNew();
        // Set before the callback, which can therefore rely on the port being present. A grid
        // without data rows adds nothing and leaves the port's list empty.
        owned->setField(0, port);
        writeRow(row, *owned);
        owned->update();
    }
}

} // namespace q40
