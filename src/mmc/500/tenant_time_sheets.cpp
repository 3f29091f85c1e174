// Per-tenant sheets: three alarm times (513, rows 1-3 of hour and minute) and the station that
// sends each tone (514, one row per tone; the port is stored, its station number shown).
#include "core/applicability.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/500/cells_500.h"
#include "mmc/500/group_500.h"
#include "mmc/500/records_500.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include "mmc/common/tenant_record.h"
#include "core/globals.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_grids.h"

namespace q40 {

using namespace mmc500;

namespace {

// ---- MMC 513: row r holds fields 2r - 1 and 2r; a time counts only as a whole.

constexpr int kAlarmRows = 3;

void fillAlarmTimes(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    for (int row = 1; row <= kAlarmRows; ++row) {
        const QVariant hour = found ? table.field(F513::hour1 + 2 * (row - 1)) : QVariant();
        const QVariant minute = found ? table.field(F513::minute1 + 2 * (row - 1)) : QVariant();
        const bool whole = IsByteFieldSet(hour) && IsByteFieldSet(minute);
        grid.setTextMatrix(row, 1, whole ? ByteCellText(hour) : QString());
        grid.setTextMatrix(row, 2, whole ? ByteCellText(minute) : QString());
    }
}

bool saveAlarmTimes(MmcContext& context)
{
    GridModel& grid = context.grid();
    WriteTenantRecord(context.table(), context.tenant, QStringLiteral("tenant_no"), [&](db::Recordset& record) {
        for (int row = 1; row <= kAlarmRows; ++row) {
            const QString hour = grid.textMatrix(row, 1);
            const QString minute = grid.textMatrix(row, 2);
            const bool whole = !IsEmptyCell(hour) && !IsEmptyCell(minute);
            record.setField(F513::hour1 + 2 * (row - 1), whole ? CellNumber(hour) : kByteNotSet);
            record.setField(F513::minute1 + 2 * (row - 1), whole ? CellNumber(minute) : kByteNotSet);
        }
    });
    return true;
}

// ---- MMC 514: tone_no is the row's place (row 1 is tone 0); port 2000 is every station.

constexpr int kStationCol = 3;
constexpr int kAllStationsPort = 2000;
constexpr int kAllStationsText = 10001;
constexpr int kNoStationDefault = 3;   // item_default text of a tone without a station

void fillToneStations(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const bool found = FindKeyedRecord(table, {{QStringLiteral("tenant_no"), context.tenant},
                                                   {QStringLiteral("tone_no"), row - 1}});
        const QVariant port = found ? table.field(F514::port) : QVariant();
        const bool set = port.isValid() && !port.isNull() && port.toInt() != kNoPort;
        grid.setTextMatrix(row, kStationCol, set ? StationCellText(port, context.tenant) : GetItemText(*context.itemDefault, kNoStationDefault));
    }
}

// An emptied cell gives every station; a number no port of the tenant has (the default text
// included) gives no station.
int portOfCell(const QString& cell, int tenant)
{
    const QString number = vb::Trim(cell);
    if (number.isEmpty() || number == LoadTitleString(kAllStationsText))
        return kAllStationsPort;
    return GetPortOfNumber(number, tenant);
}

bool saveToneStations(MmcContext& context)
{
    GridModel& grid = context.grid();
    gDbConfig->execute(QStringLiteral("DELETE * FROM 514 WHERE tenant_no = ?"), {context.tenant});
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        table.addNew();
        table.setField(F514::tenant_no, context.tenant);
        table.setField(F514::tone_no, row - 1);
        table.setField(F514::port, portOfCell(grid.textMatrix(row, kStationCol), context.tenant));
        table.update();
    }
    return true;
}

} // namespace

void RegisterTenantTimeSheets()
{
    RegisterMmc(513, {.fill = fillAlarmTimes, .save = saveAlarmTimes, .rules = RulesOf512And513()});
    RegisterMmc(514, {.fill = fillToneStations, .save = saveToneStations, .layOut = LayOutItemRowsOf, .rules = RulesOf514()});
}

} // namespace q40
