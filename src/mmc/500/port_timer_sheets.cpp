// The timers of each station (502) and trunk (503) port: one row per port, column c shows
// field c - 1; a timer that is not set shows its column's default.
#include "core/applicability.h"
#include "mmc/500/cells_500.h"
#include "mmc/500/group_500.h"
#include "mmc/500/records_500.h"
#include "mmc/common/mmc_registry.h"
#include "mmc/common/port_sheet.h"

namespace q40 {

using namespace mmc500;

namespace {

void fillPortTimers(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) {
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            const QVariant stored = record ? record->field(col - 1) : QVariant();
            grid.setTextMatrix(row, col, IsByteFieldSet(stored) ? ByteCellText(stored) : GetItemText(*context.itemDefault, col));
        }
    });
}

bool savePortTimers(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        for (int col = grid.fixedCols(); col < grid.cols(); ++col)
            record.setField(col - 1, NumberOrDefault(grid.textMatrix(row, col), kByteNotSet));
    });
    return true;
}

} // namespace

void RegisterPortTimerSheets()
{
    for (const int mmc : {502, 503})
        RegisterMmc(mmc, {fillPortTimers, savePortTimers});
}

} // namespace q40
