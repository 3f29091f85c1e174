#include "mmc/840/group_840.h"
#include "mmc/common/mmc_registry.h"
#include "mmc/common/port_sheet.h"
#include "mmc/mmc_groups.h"
#include "sheet/group_registry.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

namespace {

MmcContext contextOf(SheetSurface& sheet, int mmc, int tenant, int group, bool saving)
{
    return saving ? MmcContext(sheet, mmc, tenant, group, gRsSaveItemSelect.get(), gRsSaveItemDefault.get())
                  : MmcContext(sheet, mmc, tenant, group, gRsItemSelect.get(), gRsItemDefault.get());
}

} // namespace

void Set_SheetOfMmc_840(SheetSurface& sheet, int mmc, int tenant, int group)
{
    const MmcProcs* procs = FindMmc(mmc);
    // 855 and 858 have no sheet of their own: their table is opened and nothing is drawn.
    if ((!procs || !procs->fill) && mmc != 855 && mmc != 858)
        throw MmcNotInBuild(mmc);
    MmcContext context = contextOf(sheet, mmc, tenant, group, false);
    context.table();
    if (procs && procs->fill)
        procs->fill(context);
}

bool Update_DataToDbOfMmc_840(SheetSurface& sheet, int mmc, int tenant, int group)
{
    const MmcProcs* procs = FindMmc(mmc);
    if (!procs || !procs->save)
        return true;
    MmcContext context = contextOf(sheet, mmc, tenant, group, true);
    context.table();
    return procs->save(context);
}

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
        const int port = PortOfRow(grid, row);
        if (FindPortRecord(table, port)) {
            table.edit();
        } else {
            table.addNew();
            table.setField(0, port);
        }
        StoreRowCells(context, row, table, sheet.cells);
        if (sheet.beforeStore)
            sheet.beforeStore(context, row, table);
        table.update();
        if (sheet.afterStore)
            sheet.afterStore(context, row);
    }
    return true;
}

MmcProcs PortRecordProcs(PortRecordSheet sheet)
{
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
