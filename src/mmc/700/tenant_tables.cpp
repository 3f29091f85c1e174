// Per-tenant tables: the week table (711, 7 days by 4 slots of 3 settings), the route and zone
// table (712, one route of 4 zones by 8 classes), the entry table (713) and the message texts
// (715, rewritten whole, with default texts where nothing was stored).
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/700/cells_700.h"
#include "mmc/700/group_700.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"

namespace q40 {

using namespace mmc700;

namespace {

// ---- MMC 711: row FixedRows + w is week_no w; slot s in columns 3s+1..3s+3, the third
// setting shown from 1.

constexpr int kDays = 7;
// Four slots of three settings fill columns 1 to 12; column 0 is left alone by both fill and save.
constexpr int kSlots = 4;

// The key of one slot, shared by fill and save so that both address the same record. Week and slot
// both count from 0.
RecordKeys weekSlot(MmcContext& context, int week, int slot)
{
    return {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("week_no"), week}, {QStringLiteral("time_no"), slot}};
}

// Makes one lookup for each day and slot, 28 in all. A slot without a record shows three empty
// cells.
void fillWeekTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int week = 0; week < kDays; ++week) {
        const int row = grid.fixedRows() + week;
        for (int slot = 0; slot < kSlots; ++slot) {
            const bool found = FindKeyedRecord(table, weekSlot(context, week, slot));
            // Slot 2, for example, takes columns 7, 8 and 9. The third setting is stored from 0,
            // so a stored 0 shows as 1.
            grid.setTextMatrix(row, 3 * slot + 1, found ? ByteText(table.field(F711::setting1)) : QString());
            grid.setTextMatrix(row, 3 * slot + 2, found ? ByteText(table.field(F711::setting2)) : QString());
            grid.setTextMatrix(row, 3 * slot + 3, found ? PlusOneText(table.field(F711::setting3)) : QString());
        }
    }
}

// Writes slot by slot through the same keys as the fill, without clearing the table first. The day
// is the row's distance from the first data row.
bool saveWeekTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        for (int slot = 0; slot < kSlots; ++slot) {
            WriteKeyedRecord(table, weekSlot(context, row - grid.fixedRows(), slot), [&](db::Recordset& record) {
                // The loop relies on the three setting fields standing next to each other in the
                // table: k = 3 writes setting1 + 2.
                for (int k = 1; k <= 3; ++k) {
                    const QString cell = grid.textMatrix(row, 3 * slot + k);
                    // A blank cell is stored as the "not set" value. The blank test comes first
                    // because a blank third setting must not go through the subtraction; a typed 1
                    // there is stored as 0.
                    record.setField(F711::setting1 + k - 1, IsBlank(cell) ? kByteNotSet : CellValue(cell) - (k == 3 ? 1 : 0));
                }
            });
        }
    }
    return true;
}

// ---- MMC 712: the route is the group selector's number less 1; zone z in row FixedRows + z;
// class c in columns 2c+1 (station) and 2c+2 (setting shown from 1).

constexpr int kZones = 4;
// Eight classes of two columns fill columns 1 to 16; class 7 ends the row with columns 15 and 16.
constexpr int kClasses = 8;

// Turns the selected entry of the group selector into the stored route: entry 1 is route 0 and
// entry 32 is route 31. Fill and save both go through here, so they cannot disagree on the route.
int routeOfSheet(MmcContext& context)
{
    const ComboModel& routes = context.sheet.cboGroup();
    return int(CellValue(routes.list(context.group))) - 1;
}

// Opens its own recordset for the one route, then looks up each of the 32 zone and class pairs in
// it.
void fillRouteTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int route = routeOfSheet(context);
    auto table = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 712 WHERE route_no = ?"), {route});
    for (int zone = 0; zone < kZones; ++zone) {
        const int row = grid.fixedRows() + zone;
        for (int lcr = 0; lcr < kClasses; ++lcr) {
            // The route is absent from these keys because the query has already limited the
            // records to it.
            const bool found = FindKeyedRecord(*table, {{QStringLiteral("tenant_no"), context.tenant},
                                                        {QStringLiteral("zone_no"), zone},
                                                        {QStringLiteral("lcr_class"), lcr}});
            grid.setTextMatrix(row, 2 * lcr + 1, found ? PortText(table->field(F712::port), context.tenant) : QString());
            grid.setTextMatrix(row, 2 * lcr + 2, found ? PlusOneText(table->field(F712::setting)) : QString());
        }
    }
}

// Works on the sheet's whole table rather than on a query for one route.
bool saveRouteTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int route = routeOfSheet(context);
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        for (int lcr = 0; lcr < kClasses; ++lcr) {
            // Here the route must be part of the key; without it, the zones and classes of
            // different routes could not be told apart.
            const RecordKeys keys = {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("route_no"), route}, {QStringLiteral("zone_no"), row - grid.fixedRows()}, {QStringLiteral("lcr_class"), lcr}};
            WriteKeyedRecord(table, keys, [&](db::Recordset& record) {
                record.setField(F712::port, PortOfCell(grid.textMatrix(row, 2 * lcr + 1), context.tenant));
                const QString setting = grid.textMatrix(row, 2 * lcr + 2);
                // Undoes the shift of the fill: a shown 1 is stored as 0, and a blank cell as "not
                // set" instead of a number less 1.
                record.setField(F712::setting, IsBlank(setting) ? kByteNotSet : CellValue(setting) - 1);
            });
        }
    }
    return true;
}

// ---- MMC 713: grid row r is entry r - 1: a setting and two texts.

RecordKeys tenantEntry(MmcContext& context, int entry)
{
    return {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("entry_no"), entry}};
}

// Numbers each row in column 0, which the save reads back as the key of a new record. An entry
// without a record keeps its number and shows empty cells.
void fillEntryTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const bool found = FindKeyedRecord(table, tenantEntry(context, row - 1));
        grid.setTextMatrix(row, 1, found ? ByteText(table.field(F713::setting)) : QString());
        grid.setTextMatrix(row, 2, found ? TextOf(table.field(F713::text1)) : QString());
        grid.setTextMatrix(row, 3, found ? TextOf(table.field(F713::text2)) : QString());
    }
}

bool saveEntryTable(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // The lookup runs as the argument, so the record is found by row while the two functions
        // below supply its fields: the keys in the first, the values in the second.
        EditOrAddRecord(
            table, FindKeyedRecord(table, tenantEntry(context, row - 1)),
            [&](db::Recordset& record) {
                // Column 0 holds the row number written by the fill, so this gives the same entry
                // as the lookup by row - 1: row 5 is entry 4.
                record.setField(F713::entry_no, CellValue(grid.textMatrix(row, 0)) - 1);
                record.setField(F713::tenant_no, context.tenant);
            },
            [&](db::Recordset& record) {
                const QString setting = grid.textMatrix(row, 1);
                // This setting is shown as stored, with no shift by 1, unlike the last settings of
                // 711 and 712.
                record.setField(F713::setting, IsBlank(setting) ? kByteNotSet : CellValue(setting));
                record.setField(F713::text1, vb::Trim(grid.textMatrix(row, 2)));
                record.setField(F713::text2, vb::Trim(grid.textMatrix(row, 3)));
            });
    }
    return true;
}

// ---- MMC 715: grid row r is message r - 1; a message never stored shows default text r.

void fillMessages(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        const bool found =
            FindKeyedRecord(table, {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("msg_no"), row - 1}});
        // The default text is an ordinary cell text once shown, so the next save stores it like a
        // typed one.
        grid.setTextMatrix(row, 1, found ? TextOf(table.field(F715::msg_text)) : DefaultText(context, row));
    }
}

// Replaces the messages of this tenant only; the delete is limited by tenant_no. Each row becomes
// a record, even an empty one, so a message cleared and saved stays empty when the sheet is filled
// again instead of returning to its default.
bool saveMessages(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteRecords(context, QStringLiteral("tenant_no"), context.tenant);
    for (int row = 1; row < grid.rows(); ++row) {
        AddRecord(context, [&](db::Recordset& record) {
            record.setField(F715::tenant_no, context.tenant);
            // Message numbers come from the row, not from column 0: row 1 is message 0, as in the
            // fill.
            record.setField(F715::msg_no, row - 1);
            record.setField(F715::msg_text, vb::Trim(grid.textMatrix(row, 1)));
        });
    }
    return true;
}

} // namespace

void RegisterTenantTableSheets()
{
    RegisterMmc(711, {.fill = fillWeekTable, .save = saveWeekTable, .rules = RulesOf711()});
    // The entries 1 to 32 and the filter by number less one follow the rule of routeOfSheet, where
    // the shown number is one above the stored route. A change to one needs the same change in the
    // other.
    RegisterMmc(712, {.fill = fillRouteTable,
                      .save = saveRouteTable,
                      .layOut = NumberEntries(1, 32, PartialFilter::ByNumberLessOne),
                      // The partial setting offers the tables 01-32.
                      .partialSetting = true,
                      .partialItems = PartialSettingItems{.count = 32, .digits = 2}});
    RegisterMmc(713, {.fill = fillEntryTable, .save = saveEntryTable, .printKeyIndex = 0, .rules = RulesOf713()});
    RegisterMmc(715, {.fill = fillMessages, .save = saveMessages, .printKeyIndex = 0});
}

} // namespace q40
