// MMC 902: the system timers, one record of numbers down column 1 (row r shows field r - 1).
// Row 8 is hidden but filled and saved; row 9 defaults to 5, every other row to 0 (an empty
// table, a Null field, an emptied cell). The save rewrites the record inside the save's
// transaction, so a value the table cannot take leaves the old record in place.
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/860/group_860.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

constexpr int kValueCol = 1;
constexpr int kHiddenRow = 8;
constexpr int kFiveRow = 9;
constexpr int kNotATimerText = 31504;   // "%1" is not a time from 0 to 32767

int fieldOfRow(int row)
{
    return F902::timer0 + (row - 1);
}

QString defaultOfRow(int row)
{
    return row == kFiveRow ? QStringLiteral("5") : QStringLiteral("0");
}

void fill902(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    for (int row = 1; row < grid.rows(); ++row) {
        const int field = fieldOfRow(row);
        const QVariant value = record && field < record->fieldCount() ? record->field(field) : QVariant();
        grid.setTextMatrix(row, kValueCol, value.isNull() ? defaultOfRow(row) : value.toString());
    }
    grid.setRowHeightMin(0);
    if (kHiddenRow < grid.rows())
        grid.setRowHeight(kHiddenRow, 0);
    if (grid.rows() > 1) {
        grid.select(1, 0, grid.rows() - 1, 0);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

bool save902(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteAllRecords(context);
    AddRecord(context.table(), [&](db::Recordset& record) {
        for (int row = 1; row < grid.rows() && fieldOfRow(row) < record.fieldCount(); ++row) {
            const QString text = vb::Trim(grid.textMatrix(row, kValueCol));
            const double value = text.isEmpty() ? defaultOfRow(row).toInt() : vb::Val(text);
            if (value < 0 || value > 32767)
                RefuseCell(CellName(grid, row, kValueCol), LoadTitleString(kNotATimerText).arg(text));
            record.setField(fieldOfRow(row), int(value));
        }
    });
    return true;
}

} // namespace

void RegisterSystemTimerSheet()
{
    RegisterMmc(902, {.fill = fill902, .save = save902, .printLayout = OwnPrint(PrintOf902())});
}

} // namespace q40
