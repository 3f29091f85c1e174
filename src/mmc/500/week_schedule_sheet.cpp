// The week schedule (507): the periods of one tenant and day in one record; the cell in data
// row k and data column j is field 2 + k x (data columns) + j, read row by row.
#include "data/field_positions.h"
#include "mmc/500/cells_500.h"
#include "mmc/500/group_500.h"
#include "mmc/500/records_500.h"
#include "mmcapi/mmc_registry.h"
#include "sheet/exception_lists.h"

namespace q40 {

using namespace mmc500;

namespace {

constexpr int kFirstTimeField = F507::start_hour0;

RecordKeys dayKeys(MmcContext& context)
{
    return {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("week_no"), context.group}};
}

int fieldOfCell(const GridModel& grid, int row, int col)
{
    const int dataCols = grid.cols() - grid.fixedCols();
    return kFirstTimeField + (row - grid.fixedRows()) * dataCols + (col - grid.fixedCols());
}

void fillWeekSchedule(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool found = FindKeyedRecord(table, dayKeys(context));
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row - 1));
        for (int col = grid.fixedCols(); col < grid.cols(); ++col)
            grid.setTextMatrix(row, col, found ? ByteCellText(table.field(fieldOfCell(grid, row, col))) : QString());
    }
}

// A time counts only as a whole: an hour without its minute (or the reverse) stores neither.
bool saveWeekSchedule(MmcContext& context)
{
    GridModel& grid = context.grid();
    WriteKeyedRecord(context.table(), dayKeys(context), [&](db::Recordset& record) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            for (int col = grid.fixedCols(); col + 1 < grid.cols(); col += 2) {
                const QString hour = grid.textMatrix(row, col);
                const QString minute = grid.textMatrix(row, col + 1);
                const bool whole = !IsEmptyCell(hour) && !IsEmptyCell(minute);
                record.setField(fieldOfCell(grid, row, col), whole ? CellNumber(hour) : kByteNotSet);
                record.setField(fieldOfCell(grid, row, col + 1), whole ? CellNumber(minute) : kByteNotSet);
            }
        }
    });
    return true;
}

} // namespace

void RegisterWeekScheduleSheet()
{
    RegisterMmc(507, {.fill = fillWeekSchedule,
                      .save = saveWeekSchedule,
                      .layOut = [](SheetSurface& sheet, int, int) { AddItemTextEntries(sheet.cboGroup(), 507, {0, 1, 2, 3, 4, 5, 6}); },
                      .rules = RulesOf507()});
}

} // namespace q40
