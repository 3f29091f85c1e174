// MMC 321: a text per port and table number; every cell of the sheet is one record, keyed by
// port_no and table_no (table 0 is the first data column).
#include "data/field_positions.h"
#include "mmc/300/cells_300.h"
#include "mmc/300/group_300.h"
#include "mmc/common/port_sheet.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

RecordKeys cellKeys(int port, int tableNo)
{
    return {{QStringLiteral("port_no"), port}, {QStringLiteral("table_no"), tableNo}};
}

// A stored text shows as it is, blanks included; one of blanks only shows an empty cell.
void fill321(MmcContext& context)
{
    LayOutPortRows(context);
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = PortOfRow(grid, row);
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            QString text;
            if (FindKeyedRecord(table, cellKeys(port, col - grid.fixedCols()))) {
                const QVariant stored = table.field(F321::text);
                if (!stored.isNull() && !vb::Trim(stored.toString()).isEmpty())
                    text = stored.toString();
            }
            grid.setTextMatrix(row, col, text);
        }
    }
}

// Every cell gets its record, an empty one included; texts are stored trimmed.
bool save321(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = PortOfRow(grid, row);
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            const int tableNo = col - grid.fixedCols();
            WriteKeyedRecord(table, cellKeys(port, tableNo), [&](db::Recordset& record) {
                record.setField(F321::text, vb::Trim(grid.textMatrix(row, col)));
            });
        }
    }
    return true;
}

} // namespace

void RegisterTableTexts_321()
{
    RegisterMmc(321, {.fill = fill321, .save = save321, .partialSetting = true});
}

} // namespace q40
