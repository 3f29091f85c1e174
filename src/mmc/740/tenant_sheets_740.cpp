// Tenant and single-entry sheets: one choice that is never shown back (740, 746), a column of
// the tenant's settings (744), one station for all tenants (745) and one number per tenant (747).
#include "core/applicability.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/740/group_740.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "mmc/common/tenant_record.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_window.h"

namespace q40 {

using mmc740::Cell;
using mmc740::DeleteRecordsOf;

namespace {

// The one cell of the single-entry sheets.
constexpr int kRow = 1;
constexpr int kCol = 0;

// ---- MMC 740 and 746: the sheet always opens at the first choice.

void fillFirstChoice(MmcContext& context)
{
    context.grid().setTextMatrix(kRow, kCol, GetItemText(*context.itemSelect, 0));
}

constexpr int kSharedChoice740 = 1;

bool save740(MmcContext& context)
{
    DeleteRecordsOf(740);
    if (Cell(context.grid(), kRow, kCol) == vb::Trim(GetItemText(*context.itemSelect, kSharedChoice740))) {
        db::Recordset& table = context.table();
        table.addNew();
        table.setField(F740::state, 1);
        table.update();
    }
    return true;
}

bool save746(MmcContext& context)
{
    DeleteRecordsOf(746);
    db::Recordset& table = context.table();
    table.addNew();
    table.setField(F746::tenant_no, context.tenant);
    table.setField(F746::option, GetItemValue(*context.itemSelect, Cell(context.grid(), kRow, kCol), false));
    table.update();
    return true;
}

// ---- MMC 744: row r shows field r of the tenant's record.

int fieldOf744Row(int row)
{
    return F744::option1 + (row - 1);
}

void fill744(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, 1, OptionText(context, found ? table.field(fieldOf744Row(row)) : QVariant(), 0));
    }
}

bool save744(MmcContext& context)
{
    GridModel& grid = context.grid();
    WriteTenantRecord(context.table(), context.tenant, QStringLiteral("tenant_no"), [&](db::Recordset& record) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            record.setField(fieldOf744Row(row), OptionCode(context, Cell(grid, row, 1), 0, 0));
    });
    return true;
}

// ---- MMC 745: the first record's station, shown in the sheet's tenant.

void fill745(MmcContext& context)
{
    db::Recordset& table = context.table();
    const QVariant port = table.eof() ? QVariant() : table.field(F745::port_no);
    context.grid().setTextMatrix(kRow, kCol, StationCellText(port, context.tenant));
}

bool save745(MmcContext& context)
{
    DeleteRecordsOf(745);
    db::Recordset& table = context.table();
    table.addNew();
    table.setField(F745::port_no, StationCellPort(Cell(context.grid(), kRow, kCol), context.tenant));
    table.update();
    return true;
}

// ---- MMC 747: a number of the tenant; not set shows text 1, a blank cell stores 80.

constexpr int kNotSetText747 = 1;
constexpr int kBlankStores747 = 80;

void fill747(MmcContext& context)
{
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    const QVariant value = found ? table.field(F747::value) : QVariant();
    context.grid().setTextMatrix(kRow, kCol, IsByteNotSet(value) ? GetItemText(*context.itemSelect, kNotSetText747) : QString::number(value.toInt()));
}

bool save747(MmcContext& context)
{
    const QString text = Cell(context.grid(), kRow, kCol);
    WriteTenantRecord(context.table(), context.tenant, QStringLiteral("tenant_no"), [&](db::Recordset& record) {
        record.setField(F747::value, text.isEmpty() ? kBlankStores747 : int(vb::Val(text)));
    });
    return true;
}

} // namespace

void RegisterTenantSheets_740()
{
    RegisterMmc(740, {.fill = fillFirstChoice, .save = save740, .buttonsOff = {SheetButton::Print}});
    RegisterMmc(744, {fill744, save744});
    RegisterMmc(745, {.fill = fill745, .save = save745, .rules = RulesOf745()});
    RegisterMmc(746, {.fill = fillFirstChoice,
                      .save = save746,
                      .buttonsOff = {SheetButton::Print},
                      .closedNow = ClosedWithOption39});
    RegisterMmc(747, {fill747, save747});
}

} // namespace q40
