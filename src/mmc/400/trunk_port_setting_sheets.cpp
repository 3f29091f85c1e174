// MMC 428, 434, 435 and 436: per-port trunk settings saved by keyed edits (428 one record per
// port and tenant); MMC 432: the trunk call log, view-only.
#include "core/globals.h"
#include "core/request_list.h"
#include "data/field_positions.h"
#include "mmc/400/editing_rules_400.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmc/common/port_sheet.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/port_rows.h"

namespace q40 {

namespace {

constexpr int kTrunkTypeListed = 2;   // the trunk type of table 402 that the sheet lists

constexpr int kDestinationColumn = 2;
constexpr int kDestinationField = F428::destination;
constexpr int kTenantField = F428::tenant_no;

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
        EditOrAddRecord(
            *records, FindPortRecord(*records, port),
            [&](db::Recordset& record) {
                record.setField(F428::port_no, port);
                record.setField(kTenantField, context.tenant);
            },
            [&](db::Recordset& record) { StoreTrunkCell(context, record, row, destination); });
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
        const int field = F436::isdn1 + (col - 2);
        const FieldCell option = At(col, field, CodeCell(0));
        if (col < 4) {
            columns.push_back(option);
            continue;
        }
        columns.push_back(UsedBefore(kIsdnDefaultsVersion, option));
        columns.push_back(UsedFrom(kIsdnDefaultsVersion, At(col, field, CodeCell(0, {}, ShowsListText(1)))));
    }
    FieldCell channel = NumberCell(1, ShowsEmpty());
    channel.noRecord = ShowsLiteral(QStringLiteral("1"));
    columns.push_back(UsedFrom(kChannelVersion, At(9, F436::channel, channel)));
    return columns;
}

// MMC 432: one row per logged call in the table's order; the first five fields as texts, the
// result as its list text (text 1 when not set).
void fill432(MmcContext& context)
{
    constexpr int kResultField = F432::result;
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

// Card 38 qualifies; cards 60 and 61 by the first record of table 828, the field of the card's
// cabinet (choice1, choice4, choice7, ...: three choices a cabinet): 0 (or no record) admits 60
// only, 1 and 3 admit both.
bool hasQualifyingTrunkCard()
{
    auto cards = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM 806 WHERE (card_id = 38 or card_id = 60 or card_id = 61)"));
    for (; !cards->eof(); cards->moveNext()) {
        const int card = cards->field(QStringLiteral("card_id")).toInt();
        if (card == 38)
            return true;
        auto lines = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 828"));
        if (lines->eof()) {
            if (card == 60)
                return true;
            continue;
        }
        const int cabinet = cards->field(QStringLiteral("cabinet_no")).toInt();
        const QVariant v = lines->field(F828::choice1 + 3 * cabinet);
        const int value = v.isNull() ? -1 : v.toInt();
        if (value == 0 && card == 60)
            return true;
        if (value == 1 || value == 3)
            return true;
    }
    return false;
}

// The port rows: the trunks of type 2, when the system has a card that carries them.
void listTrunksOfType2(GridModel& grid, db::Recordset& ports, int tenant)
{
    if (ports.eof() || !hasQualifyingTrunkCard())
        return;
    auto trunks = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 402 WHERE type = ?"), {kTrunkTypeListed});
    for (; !ports.eof(); ports.moveNext()) {
        const int port = ports.field(F724::port_no).toInt();
        trunks->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
        if (trunks->noMatch() || !IsInRequestList(port))
            continue;
        const QString number = StationNumberOfRecord(ports, tenant);
        if (!number.isEmpty())
            AppendPortRow(grid, QString::number(port), number);
    }
}

} // namespace

void RegisterTrunkPortSettingSheets()
{
    RegisterMmc(428, MmcProcs{fill428, save428});
    RegisterMmc(432, {.fill = fill432, .printKeyIndex = 0});
    RegisterMmc(434, TrunkPortSheet({At(2, F434::digit_count, NumberCell(0, ShowsEmpty()))}));
    RegisterMmc(435, WithRules(TrunkPortSheet({At(2, F435::disconnect, disconnectCell())}), RulesOf435()));
    MmcProcs isdn436 = TrunkPortSheet(isdnColumns());
    isdn436.listPorts = listTrunksOfType2;
    RegisterMmc(436, std::move(isdn436));
}

} // namespace q40
