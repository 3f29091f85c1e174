// MMC 224, the station record of a tenant, shown as a short form: row 1 the number (stored one
// lower), rows 2 to 4 three stations. Which field holds the number and whether the third
// station exists follow the database version of the file.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/200/editing_rules_200.h"
#include "mmc/200/group_200.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "mmc/common/tenant_record.h"
#include "platform/vb/runtime.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

namespace {

constexpr int kValueCol = 1;
constexpr int kNumberRow = 1;
constexpr int kFirstStationRow = 2;
constexpr int kSecondStationRow = 3;
constexpr int kThirdStationRow = 4;

constexpr int kFirstPortField = F224::first_port;
constexpr int kSecondPortField = F224::second_port;
constexpr int kThirdPortField = F224::third_port;
constexpr int kSecondStationDefault = 3;   // item_default text of row 3

constexpr int kTextNoStation = 10000;
constexpr int kTextAllStations = 10001;

// Before V2.46 the number is a byte in field 1; from V2.46 a 16-bit value in field 4.
bool numberIn16Bits()
{
    return gDbVersion >= 246;
}
int numberField()
{
    return numberIn16Bits() ? F224::number : F224::number_old;
}
bool hasThirdStation(const GridModel& grid)
{
    return gDbVersion > 263 && grid.rows() > kThirdStationRow;
}

bool portNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == kNoPort;
}

QString numberText(const QVariant& stored)
{
    const bool notSet = numberIn16Bits() ? portNotSet(stored) : IsByteNotSet(stored);
    return notSet ? QString() : QString::number(stored.toInt() + 1);
}

void fill224(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const QString defaultText = GetItemText(*context.itemDefault, kSecondStationDefault);
    const bool found = FindTenantRecord(table, context.tenant);
    const auto field = [&](int f) { return found ? table.field(f) : QVariant(); };
    grid.setTextMatrix(kNumberRow, kValueCol, numberText(field(numberField())));
    grid.setTextMatrix(kFirstStationRow, kValueCol, StationCellText(field(kFirstPortField), context.tenant));
    const QVariant second = field(kSecondPortField);
    grid.setTextMatrix(kSecondStationRow, kValueCol,
                       portNotSet(second) ? defaultText : GetNumberOfPort(second.toInt(), context.tenant));
    if (hasThirdStation(grid))
        grid.setTextMatrix(kThirdStationRow, kValueCol, StationCellText(field(kThirdPortField), context.tenant));
    // The titles of column 0 read as a form: left-aligned.
    grid.select(1, 0, grid.rows() - 1, 0);
    grid.setFillStyle(int(FillStyle::Repeat));
    grid.setCellAlignment(int(Alignment::LeftCenter));
}

QVariant storedNumber(const QString& cell)
{
    if (cell.isEmpty())
        return numberIn16Bits() ? kNoPort : kOptionNotSet;
    // A number its field cannot hold fails the save (and rolls it back) with a message.
    return int(vb::Val(cell)) - 1;
}

int secondStationPort(const QString& cell, int tenant)
{
    if (cell.isEmpty() || cell == LoadTitleString(kTextNoStation))
        return kNoPort;
    if (cell == LoadTitleString(kTextAllStations))
        return kAllStationsPort;
    return GetPortOfNumber(cell, tenant);
}

bool save224(MmcContext& context)
{
    const GridModel& grid = context.grid();
    const auto cell = [&](int row) { return vb::Trim(grid.textMatrix(row, kValueCol)); };
    WriteTenantRecord(context.table(), context.tenant, QStringLiteral("tenant_no"), [&](db::Recordset& record) {
        record.setField(numberField(), storedNumber(cell(kNumberRow)));
        record.setField(kFirstPortField, StationCellPort(cell(kFirstStationRow), context.tenant));
        record.setField(kSecondPortField, secondStationPort(cell(kSecondStationRow), context.tenant));
        if (hasThirdStation(grid))
            record.setField(kThirdPortField, StationCellPort(cell(kThirdStationRow), context.tenant));
    });
    return true;
}

} // namespace

void RegisterStationRecordSheet_200()
{
    RegisterMmc(224, {.fill = fill224, .save = save224, .rules = RulesOf224()});
}

} // namespace q40
