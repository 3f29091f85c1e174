// MMC 420: one record per tenant, its values down column 1 (row r shows field r; row 1 the
// station in field 0). The record is found by tenant_no (field 1).
#include "data/field_positions.h"
#include "mmc/400/editing_rules_400.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_rows.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/tenant_record.h"

namespace q40 {

namespace {

constexpr int kValueColumn = 1;
constexpr int kFirstRow = 1;
constexpr int kLastRow = 8;
constexpr int kStationRow = 1;
constexpr int kStationField = F420::station;
constexpr int kFillStyleRepeat = 1;
constexpr int kAlignLeftCentre = 1;

// The cell of each row: row 1 a station (an empty one stored as -1, which the fill reads as no
// station), rows 3 and 6 options, rows 4 and 7 numbers, rows 2, 5 and 8 texts. Options and
// numbers not set show an empty cell and an emptied cell stores 255.
FieldCell presetOfRow(int row)
{
    switch (row) {
    case kStationRow: return StationCell();
    case 3:
    case 6: return CodeCell(0, 255, ShowsEmpty());
    case 4:
    case 7: return NumberCell(0, ShowsEmpty());
    default: return TextCell();
    }
}

int fieldOfRow(int row)
{
    return row == kStationRow ? kStationField : row;
}

FieldCell cellOfRow(int row)
{
    return At(kValueColumn, fieldOfRow(row), presetOfRow(row));
}

bool isHandled(int row)
{
    return row >= kFirstRow && row <= kLastRow;
}

void leftAlignTitles(GridModel& grid)
{
    if (grid.rows() <= grid.fixedRows())
        return;
    grid.select(grid.fixedRows(), 0, grid.rows() - 1, 0);
    grid.setFillStyle(kFillStyleRepeat);
    grid.setCellAlignment(kAlignLeftCentre);
}

void fill420(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool found = FindTenantRecord(table, context.tenant);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (!isHandled(row))
            continue;
        const QString text = found ? FieldCellText(context, cellOfRow(row), &table) : QString();
        grid.setTextMatrix(row, kValueColumn, text);
    }
    leftAlignTitles(grid);
}

bool save420(MmcContext& context)
{
    GridModel& grid = context.grid();
    WriteTenantRecord(context.table(), context.tenant, QStringLiteral("tenant_no"), [&](db::Recordset& record) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            if (!isHandled(row))
                continue;
            StoreTrunkCell(context, record, row, cellOfRow(row));
        }
    });
    return true;
}

} // namespace

void RegisterTenantTrunkSheet()
{
    RegisterMmc(420, MmcProcs{.fill = fill420, .save = save420, .rules = RulesOf420()});
}

} // namespace q40
