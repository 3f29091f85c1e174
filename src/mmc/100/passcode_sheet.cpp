#include "core/settings.h"
#include "data/field_positions.h"
#include "mmc/100/group_100.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"
#include "sheet/sheet_window.h"

// MMC 101: the sheet never shows a stored passcode, only whether a port has one. Its one use is
// resetting a station's passcode to the default: an emptied cell stores the default passcode,
// any other cell leaves the port's record alone.
namespace q40 {

namespace {

constexpr int kPasscodeCol = 2;
constexpr int kPasscodeField = F101::passcode;
const QString kMask = QStringLiteral("****");

void fillPasscodes(MmcContext& context)
{
    FillPortRows(context, [&](int row, db::Recordset* record) {
        const QVariant stored = record ? record->field(kPasscodeField) : QVariant();
        const bool hasPasscode = !stored.isNull() && !stored.toString().trimmed().isEmpty();
        context.grid().setTextMatrix(row, kPasscodeCol, hasPasscode ? kMask : QString());
    });
}

bool savePasscodes(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const QString passcode = DefaultStationPasscode();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (!grid.textMatrix(row, kPasscodeCol).trimmed().isEmpty())
            continue;
        WritePortRecord(table, PortOfRow(grid, row), [&](db::Recordset& record) { record.setField(kPasscodeField, passcode); });
    }
    return true;
}

} // namespace

void RegisterPasscodeSheet()
{
    RegisterMmc(101, {.fill = fillPasscodes, .save = savePasscodes, .buttonsOff = {SheetButton::Print}});
}

} // namespace q40
