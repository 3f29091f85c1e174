// The timers of each station (502) and trunk (503) port: one row per port, column c shows
// field c - 1; a timer that is not set shows its column's default.
#include "core/applicability.h"
#include "data/field_positions.h"
#include "mmc/500/cells_500.h"
#include "mmc/500/group_500.h"
#include "mmc/500/records_500.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"

namespace q40 {

using namespace mmc500;

namespace {

// Column 2 shows the first timer, the field after the port; both tables have that layout.
constexpr int kFirstTimerCol = 2;
static_assert(F502::timer1 == F503::timer1 && F502::timer4 == F503::timer4);

int fieldOfColumn(int col)
{
    return F502::timer1 + (col - kFirstTimerCol);
}

void fillPortTimers(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) {
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            const QVariant stored = record ? record->field(fieldOfColumn(col)) : QVariant();
            grid.setTextMatrix(row, col, IsByteFieldSet(stored) ? ByteCellText(stored) : GetItemText(*context.itemDefault, col));
        }
    });
}

bool savePortTimers(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        for (int col = grid.fixedCols(); col < grid.cols(); ++col)
            record.setField(fieldOfColumn(col), NumberOrDefault(grid.textMatrix(row, col), kByteNotSet));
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
