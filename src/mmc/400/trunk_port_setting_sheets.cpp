// MMC 428, 434, 435 and 436: per-port trunk settings saved by keyed edits (428 one record per
// port and tenant); MMC 432: the trunk call log, view-only.
#include "core/globals.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/common/port_sheet.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

constexpr int kDestinationColumn = 2;
constexpr int kDestinationField = 1;
constexpr int kTenantField = 2;

// MMC 428: the records of the sheet's tenant only; the other tenant's records of the same
// ports are neither shown nor written.
std::unique_ptr<db::Recordset> tenantRecords(const MmcContext& context)
{
    return gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 428 WHERE tenant_no = ?"), {context.tenant});
}

void fill428(MmcContext& context)
{
    LayOutTrunkRows(context, context.mmc);
    auto records = tenantRecords(context);
    const FieldCell destination = At(kDestinationColumn, kDestinationField, StationCell());
    GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const bool found = FindPortRecord(*records, PortOfRow(grid, row));
        grid.setTextMatrix(row, kDestinationColumn, found ? FieldCellText(context, destination, records.get()) : QString());
    }
}

bool save428(MmcContext& context)
{
    auto records = tenantRecords(context);
    const FieldCell destination = At(kDestinationColumn, kDestinationField, StationCell());
    GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = PortOfRow(grid, row);
        if (FindPortRecord(*records, port)) {
            records->edit();
        } else {
            records->addNew();
            records->setField(0, port);
            records->setField(kTenantField, context.tenant);
        }
        StoreTrunkCell(context, *records, row, destination);
        records->update();
    }
    return true;
}

// MMC 435: text 4 stands for "not set": a field not set shows it and it stores 255 again.
FieldCell disconnectCell()
{
    constexpr int kNotSetText = 4;
    FieldCell cell = CodeCell(0, 255, ShowsListText(kNotSetText));
    cell.notSetTextEmpties = true;
    return cell;
}

// MMC 436: from V2.46 the first two options default to text 0 and the other five to text 1;
// before, all seven to text 0. The channel (V4.11 on) is stored from 0; a port without a
// record shows channel 1.
constexpr int kIsdnDefaultsVersion = 246;
constexpr int kChannelVersion = 411;

std::vector<FieldCell> isdnColumns()
{
    std::vector<FieldCell> columns;
    for (int col = 2; col <= 8; ++col) {
        const FieldCell option = At(col, col - 1, CodeCell(0));
        if (col < 4) {
            columns.push_back(option);
            continue;
        }
        columns.push_back(UsedBefore(kIsdnDefaultsVersion, option));
        columns.push_back(UsedFrom(kIsdnDefaultsVersion, At(col, col - 1, CodeCell(0, {}, ShowsListText(1)))));
    }
    FieldCell channel = NumberCell(1, ShowsEmpty());
    channel.noRecord = ShowsLiteral(QStringLiteral("1"));
    columns.push_back(UsedFrom(kChannelVersion, At(9, 8, channel)));
    return columns;
}

// MMC 432: one row per logged call in the table's order; the first five fields as texts, the
// result as its list text (text 1 when not set).
void fill432(MmcContext& context)
{
    constexpr int kResultField = 5;
    constexpr int kResultNotSetText = 1;
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    db::Recordset& table = context.table();
    for (; !table.eof(); table.moveNext()) {
        const int row = grid.rows();
        grid.setRows(row + 1);
        for (int field = 0; field < kResultField; ++field) {
            const QVariant value = table.field(field);
            grid.setTextMatrix(row, field, value.isNull() ? QString() : vb::Trim(value.toString()));
        }
        const QVariant result = table.field(kResultField);
        grid.setTextMatrix(row, kResultField,
                           ListText(context, IsByteNotSet(result) ? kResultNotSetText : result.toInt()));
    }
}

} // namespace

void RegisterTrunkPortSettingSheets()
{
    RegisterMmc(428, MmcProcs{fill428, save428});
    RegisterMmc(432, MmcProcs{fill432, nullptr});
    RegisterMmc(434, TrunkPortSheet({At(2, 1, NumberCell(0, ShowsEmpty()))}));
    RegisterMmc(435, TrunkPortSheet({At(2, 1, disconnectCell())}));
    RegisterMmc(436, TrunkPortSheet(isdnColumns()));
}

} // namespace q40
