// Per-port sheets: one option per tenant and port (741), two alternate stations and an option
// per port shared by the tenants (743), one option per port (749), and the card port numbers of
// MMC 748, whose save keeps each listed port's device code in step in 8061 and 724.
#include "core/globals.h"
#include "core/applicability.h"
#include "core/lang.h"
#include "core/port_device.h"
#include "data/field_positions.h"
#include "mmc/740/group_740.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/port_rows.h"
#include "sheet/save_refusal.h"

namespace q40 {

using mmc740::Cell;

namespace {

constexpr int kOptionCol = 2;

// ---- MMC 741: the tenant's records only; a port without one shows text 1.

constexpr int kNotSetText741 = 1;

void fill741(MmcContext& context)
{
    GridModel& grid = context.grid();
    // The records of the sheet's tenant, so that a port finds its own tenant's option.
    auto own = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 741 WHERE tenant_no = ?"), {context.tenant});
    FillPortRows(context, [&](int row, db::Recordset*) {
        const bool found = FindPortRecord(*own, PortOfRow(grid, row));
        grid.setTextMatrix(row, kOptionCol, OptionText(context, found ? own->field(F741::option) : QVariant(), 0, kNotSetText741));
    });
}

bool save741(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = PortOfRow(grid, row);
        EditOrAddRecord(
            table, FindKeyedRecord(table, {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("port_no"), port}}),
            [&](db::Recordset& record) {
                record.setField(F741::port_no, port);
                record.setField(F741::tenant_no, context.tenant);
            },
            [&](db::Recordset& record) { record.setField(F741::option, OptionCode(context, Cell(grid, row, kOptionCol), 0, 0)); });
    }
    return true;
}

// ---- MMC 743: stations in the sheet's tenant, the option shared; no record shows text 0.

void fill743(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) {
        grid.setTextMatrix(row, 2, record ? StationCellText(record->field(F743::station1), context.tenant) : QString());
        grid.setTextMatrix(row, 3, record ? StationCellText(record->field(F743::station2), context.tenant) : QString());
        grid.setTextMatrix(row, 4, OptionText(context, record ? record->field(F743::option) : QVariant(), 0));
    });
}

bool save743(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        record.setField(F743::station1, StationCellPort(Cell(grid, row, 2), context.tenant));
        record.setField(F743::station2, StationCellPort(Cell(grid, row, 3), context.tenant));
        record.setField(F743::option, OptionCode(context, Cell(grid, row, 4), 0, 0));
    });
    return true;
}

// ---- MMC 749: no record shows text 0, a stored 255 text 2.

constexpr int kNotSetText749 = 2;

void fill749(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) {
        const QString text = record ? OptionText(context, record->field(F749::option), 0, kNotSetText749)
                                    : GetItemText(*context.itemSelect, 0);
        grid.setTextMatrix(row, kOptionCol, text);
    });
}

bool save749(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        record.setField(F749::option, OptionCode(context, Cell(grid, row, kOptionCol), 0, 0));
    });
    return true;
}

// ---- MMC 748: from version 2.60 the numbers 5000-5254 are stored less 5000.

constexpr int kNumberOffsetFrom260 = 5000;
constexpr int kNumberedDevice = 15;
constexpr int kUnnumberedDevice = 41;
constexpr int kNumberRangeText = 30950;      // "%1 is not a number from 5000 to 5254"
constexpr int kByteNumberRangeText = 30952;  // "%1 is not a number from 0 to 254"

int numberOffset()
{
    return gDbVersion < 260 ? 0 : kNumberOffsetFrom260;
}

void fill748(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) {
        const QVariant stored = record ? record->field(F748::number) : QVariant();
        grid.setTextMatrix(row, kOptionCol, IsByteNotSet(stored) ? QString() : QString::number(stored.toInt() + numberOffset()));
    });
}

// The stored number of a cell: 255 for a blank one. A number the byte cannot hold below 255 is
// refused, so that 5300 is never stored as some other port's number.
int storedNumber(const GridModel& grid, int row)
{
    const QString text = Cell(grid, row, kOptionCol);
    if (text.isEmpty())
        return kOptionNotSet;
    const double value = vb::Val(text) - numberOffset();
    if (value < 0 || value > kOptionNotSet - 1) {
        const QString reason = numberOffset() ? LoadTitleString(kNumberRangeText).arg(text)
                                              : LoadTitleString(kByteNumberRangeText).arg(text);
        RefuseCell(CellName(grid, row, kOptionCol), reason);
    }
    return int(value);
}

bool save748(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        const int number = storedNumber(grid, row);
        record.setField(F748::number, number);
        SetDeviceCodeWherePresent(*gDbConfig, PortOfRow(grid, row), number == kOptionNotSet ? kUnnumberedDevice : kNumberedDevice);
    });
    return true;
}

} // namespace

void RegisterPortSheets_740()
{
    RegisterMmc(741, {fill741, save741});
    RegisterMmc(743, {.fill = fill743, .save = save743, .rules = RulesOf743()});
    RegisterMmc(748, {.fill = fill748,
                      .save = save748,
                      .listPorts = PortsOnCards([](int card) { return card == 67 || card == 68; }),
                      .closedNow = ClosedWithOption39});
    RegisterMmc(749, {.fill = fill749, .save = save749, .rules = RulesOf749()});
}

} // namespace q40
