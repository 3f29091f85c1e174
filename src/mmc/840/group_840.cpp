/*
 * Fills and saves sheets of one row per port by walking a declared list of cells, so a sheet
 * supplies declarations and optional hooks instead of loops. PortRecordProcs binds such a
 * declaration to a fill and a save. Two helpers serve other sheets: one rewrites a table as a
 * single record, one aligns labels.
 */
#include "mmc/840/group_840.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"

namespace q40 {

void FillPortRecords(MmcContext& context, const PortRecordSheet& sheet)
{
    FillPortRows(context, [&](int row, db::Recordset* record) {
        FillRowCells(context, row, record, sheet.cells);
        if (sheet.afterFill)
            sheet.afterFill(context, row, record);
    });
}

bool SavePortRecords(MmcContext& context, const PortRecordSheet& sheet)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // beforeStore runs after the declared cells are set, so a hook can override their values;
        // afterStore waits until the record is written.
        WritePortRecord(table, PortOfRow(grid, row), [&](db::Recordset& record) {
            StoreRowCells(context, row, record, sheet.cells);
            if (sheet.beforeStore)
                sheet.beforeStore(context, row, record);
        });
        if (sheet.afterStore)
            sheet.afterStore(context, row);
    }
    return true;
}

MmcProcs PortRecordProcs(PortRecordSheet sheet)
{
    // Both closures outlive this call and share one constant copy of the declaration.
    auto shared = std::make_shared<const PortRecordSheet>(std::move(sheet));
    return {[shared](MmcContext& context) { FillPortRecords(context, *shared); },
            [shared](MmcContext& context) { return SavePortRecords(context, *shared); }};
}

void SaveSingleRecord(MmcContext& context, int valueCol, const std::vector<FieldCell>& cells)
{
    DeleteAllRecords(context);
    AddRecord(context.table(), [&](db::Recordset& record) { StoreItemCells(context, record, valueCol, cells); });
}

void AlignLabelsLeft(GridModel& grid, int firstCol, int lastCol)
{
    if (grid.rows() <= grid.fixedRows())
        return;
    grid.select(grid.fixedRows(), firstCol, grid.rows() - 1, lastCol);
    grid.setFillStyle(int(FillStyle::Repeat));
    grid.setCellAlignment(int(Alignment::LeftCenter));
}

} // namespace q40
