/*
 * Fills and saves sheets whose columns each stand for one record, found by a key built from the
 * tenant and either the port text heading the column or the column's position. A fill looks up
 * each column's record and passes it on, or null if there is none, so that the column shows blank
 * members. A save rebuilds the same key from the grid and writes the column back. Fill and save
 * therefore have to agree on the key and on the member list, which says where members sit in the
 * grid and in the record.
 */
#include "core/capacity.h"
#include "data/field_positions.h"
#include "mmc/600/editing_rules_600.h"
#include "mmc/600/group_600.h"
#include "mmc/600/group_cells.h"
#include "mmc/600/member_list.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "mmc/600/reports_600.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_dispatch.h"

// The member lists of MMC 603 (one column per member-group port, an option in row 2), 604 (page
// zones 0 to 4) and 605 (zones 5 to 8), one record per tenant and column.
namespace q40 {

namespace {

constexpr int kPortRow = 0;
constexpr int kHuntTypeRow = 2;
constexpr int kHuntTypeField = F603::hunt_type;
constexpr int kFirstZoneOf605 = 5;
// Member 1 is in row 30 and field member1, member 99 in row 128 and field member1 + 98.
const g600::MemberList kMembersOf603{g600::kFirstMemberRow, F603::member1, 99};
const g600::MemberList kMembersOf604{g600::kFirstMemberRow, F604::member1, 99};
const g600::MemberList kMembersOf605{2, F605::member1, 8};   // rows 2 to 9 hold fields 2 to 9

QString tenantField() { return QStringLiteral("tenant_no"); }

// ---- MMC 603: the record of a column is the member group of its port.
RecordKeys keyOf603(const MmcContext& context, int col)
{
    // The group number is the port's distance from the base: a column headed with base + 3 belongs
    // to group 3. Row 0 must still hold the port text when the sheet is saved.
    const int group = static_cast<int>(vb::Val(context.grid().textMatrix(kPortRow, col))) - gGroupPortBase2;
    return {{tenantField(), context.tenant}, {QStringLiteral("group_no"), group}};
}

void fillMemberGroups(MmcContext& context)
{
    // The ports come first, since the loop below takes each column's key from row 0.
    g600::LayOutPorts(context, context.mmc);
    GridModel& grid = context.grid();
    g600::WriteMemberLabels(grid, kMembersOf603, g600::MemberLabel);
    db::Recordset& table = context.table();
    const QString firstType = g600::ListText(context, 0);
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        const bool found = FindKeyedRecord(table, keyOf603(context, col));
        // The lookup leaves the table on the column's record, so its fields are read before the
        // next column moves it. Without a record the option shows the text of code 0.
        grid.setTextMatrix(kHuntTypeRow, col, found ? g600::OptionShown(context, table.field(kHuntTypeField), 0, firstType) : firstType);
        g600::FillMembers(grid, col, found ? &table : nullptr, kMembersOf603, context.tenant);
    }
    // Rows 3 to 29 lie between the option and the first member and hold nothing.
    g600::HideRows(grid, kHuntTypeRow + 1, g600::kFirstMemberRow - 1);
}

bool saveMemberGroups(MmcContext& context)
{
    const GridModel& grid = context.grid();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        WriteKeyedRecord(context.table(), keyOf603(context, col), [&](db::Recordset& record) {
            record.setField(kHuntTypeField, g600::OptionStored(context, grid.textMatrix(kHuntTypeRow, col), 0));
            // With stations in rows 30 and 32 and row 31 blank, the record gets them as members 1
            // and 2, so the next fill shows them in rows 30 and 31.
            g600::SaveMembers(grid, col, record, kMembersOf603, context.tenant);
        });
    }
    return true;
}

// ---- MMC 604 and 605: the record of a column is a zone.
RecordKeys zoneKey(const MmcContext& context, int zone)
{
    return {{tenantField(), context.tenant}, {QStringLiteral("zone_no"), zone}};
}

void fillZones(MmcContext& context, int firstZone, const g600::MemberList& members)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        // With one fixed column, column 1 of MMC 605 is 1 - 1 + 5 = zone 5 and column 4 is zone 8.
        const bool found = FindKeyedRecord(table, zoneKey(context, col - grid.fixedCols() + firstZone));
        g600::FillMembers(grid, col, found ? &table : nullptr, members, context.tenant);
    }
}

// The save numbers the zones from column 1: the layouts have one fixed column.
bool saveZones(MmcContext& context, int firstZone, const g600::MemberList& members)
{
    const GridModel& grid = context.grid();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        WriteKeyedRecord(context.table(), zoneKey(context, col - 1 + firstZone), [&](db::Recordset& record) {
            g600::SaveMembers(grid, col, record, members, context.tenant);
        });
    }
    return true;
}

void fillPageZones(MmcContext& context)
{
    GridModel& grid = context.grid();
    // This list only places labels, so its field is unused. Its count follows the grid: 129 rows
    // give 99 labels.
    const g600::MemberList labels{g600::kFirstMemberRow, 0, grid.rows() - g600::kFirstMemberRow};
    g600::WriteMemberLabels(grid, labels, [](int k) { return QString::number(k); });
    fillZones(context, 0, kMembersOf604);
    // Row 1 stays visible above the members; the print layout takes the zone's heading from it.
    g600::HideRows(grid, 2, g600::kFirstMemberRow - 1);
}

void fillSmallPageZones(MmcContext& context)
{
    fillZones(context, kFirstZoneOf605, kMembersOf605);
    GridModel& grid = context.grid();
    // Member 1 is in row 2, so a member's number is its row less one.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setTextMatrix(row, 0, QString::number(row - 1));
}

} // namespace

void RegisterMemberListSheets()
{
    // 602 has no sheet of its own to fill or save, only the rules of the member lists; a
    // description without a fill is what the dispatch treats as no registration.
    RegisterMmc(602, {.rules = RulesOf602To604()});
    RegisterMmc(603, {.fill = fillMemberGroups,
                      .save = saveMemberGroups,
                      .listPorts = ListNumberedPortColumns,
                      .portColumns = true,
                      .isEmpty = [](SheetSurface& sheet) { return !HasScrollableCols(sheet); },
                      .printKeysAreColumns = true,
                      .rules = RulesOf602To604()});
    // Fill and save must name the same first zone and member list; otherwise a save would write a
    // column into another zone's record or other fields.
    RegisterMmc(604, {.fill = fillPageZones,
                      .save = [](MmcContext& c) { return saveZones(c, 0, kMembersOf604); },
                      .printKeysAreColumns = true,
                      .report = MmcReport{.menu = ReportMenu::Group, .number = 7, .menuText = "&Internal Page Zones", .write = reports::ReportOfMmc_604},
                      .rules = RulesOf602To604()});
    RegisterMmc(605, {.fill = fillSmallPageZones,
                      .save = [](MmcContext& c) { return saveZones(c, kFirstZoneOf605, kMembersOf605); },
                      .printKeysAreColumns = true,
                      .report = MmcReport{.menu = ReportMenu::Group, .number = 8, .menuText = "&External Page Zones", .write = reports::ReportOfMmc_605},
                      .rules = RulesOf605()});
}

} // namespace q40
