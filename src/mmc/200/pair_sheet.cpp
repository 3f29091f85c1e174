// MMC 217, station pairs. A pair is stored once, under the port of one of its stations; the
// sheet shows it from both sides: the stored row editable in the field colour, the partner's
// row grey and marked "v" in column 3. Off-line a saved pair also hands the settings of the
// row's port to the partner's port in the per-port tables (CheckPortInUse).
#include "core/globals.h"
#include "core/port_lookup.h"
#include "core/settings.h"
#include "data/field_positions.h"
#include "mmc/200/editing_rules_200.h"
#include "mmc/200/group_200.h"
#include "mmc/common/list_rewrites.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_globals.h"
#include "mmcapi/mmc_registry.h"

namespace q40 {

namespace {

constexpr int kStationCol = 1;
constexpr int kPartnerCol = 2;
constexpr int kMarkCol = 3;
const QString kPartnerMark = QStringLiteral("v");
constexpr VbColor kPartnerColor = 0xC0C0C0;   // light grey: red, green and blue 192

QString trimmedCell(const GridModel& grid, int row, int col)
{
    return vb::Trim(grid.textMatrix(row, col));
}

// A row that shows a pair stored under another row.
bool isPartnerRow(const GridModel& grid, int row)
{
    return !trimmedCell(grid, row, kMarkCol).isEmpty();
}

void markPartnerRow(GridModel& grid, int storedRow)
{
    const QString partner = trimmedCell(grid, storedRow, kPartnerCol);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (trimmedCell(grid, row, kStationCol) != partner)
            continue;
        grid.setTextMatrix(row, kPartnerCol, trimmedCell(grid, storedRow, kStationCol));
        grid.setCellBackColor(row, kPartnerCol, row, kPartnerCol, kPartnerColor);
        grid.setTextMatrix(row, kMarkCol, kPartnerMark);
        return;
    }
    // A partner whose station is not on the sheet is shown without a grey row.
}

void fill217(MmcContext& context)
{
    FillPortRows(context, [&](int row, db::Recordset* record) {
        GridModel& grid = context.grid();
        // Rows marked by an earlier row's pair keep what that row wrote.
        if (isPartnerRow(grid, row))
            return;
        const QVariant pair = record ? record->field(F217::pair_port) : QVariant();
        if (pair.isNull() || pair.toInt() == kNoPort) {
            grid.setTextMatrix(row, kPartnerCol, QString());
            grid.setTextMatrix(row, kMarkCol, QString());
            return;
        }
        grid.setTextMatrix(row, kPartnerCol, GetNumberOfPort(pair.toInt(), context.tenant));
        grid.setCellBackColor(row, kPartnerCol, row, kPartnerCol, gColorFieldBack);
        grid.setTextMatrix(row, kMarkCol, QString());
        markPartnerRow(grid, row);
    });
}

bool save217(MmcContext& context)
{
    const GridModel& grid = context.grid();
    if (!gOnLine) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            if (!isPartnerRow(grid, row))
                CheckPortInUse(trimmedCell(grid, row, kStationCol), trimmedCell(grid, row, kPartnerCol),
                               context.tenant);
        }
    }
    // A partner row stores nothing; a record its port had (an older pair) goes, so that the
    // table never names one station in two pairs.
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (isPartnerRow(grid, row))
            gDbConfig->execute(QStringLiteral("DELETE * FROM 217 WHERE port_no = ?"), {PortOfRow(grid, row)});
    }
    RewriteShownKeys(
        context, QStringLiteral("port_no"),
        [&](int row) { return isPartnerRow(grid, row) ? QVariant() : QVariant(PortOfRow(grid, row)); },
        [&](int row, db::Recordset& record) {
            record.setField(F217::pair_port, StationCellPort(grid.textMatrix(row, kPartnerCol), context.tenant));
        });
    return true;
}

} // namespace

void RegisterPairSheet_200()
{
    RegisterMmc(217, {.fill = fill217, .save = save217, .rules = RulesOf217()});
}

} // namespace q40
