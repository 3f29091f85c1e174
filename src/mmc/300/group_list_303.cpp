// MMC 303: groups of up to five stations, a leader and four members, one record each. The
// port rows of the sheet are the list's slots; the save rewrites the whole table.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/300/cells_300.h"
#include "mmc/300/group_300.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

constexpr int kFirstStationCol = 2;   // columns 2 to 6 hold fields 0 to 4
constexpr int kGroupFields = F303::member4 + 1;   // the leader (port_no) and four members

// The records in table order, one a row from the first slot on. A table with more groups than
// the sheet has slots gets rows of its own for the rest, so that every group shows and a save
// keeps them all.
void fill303(MmcContext& context)
{
    LayOutPortRows(context);
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    int row = grid.fixedRows();
    for (; !table.eof(); table.moveNext(), ++row) {
        if (row >= grid.rows()) {
            grid.setRows(row + 1);
            if (row > grid.fixedRows())
                grid.setRowHeight(row, grid.rowHeight(row - 1));
        }
        for (int col = kFirstStationCol; col < grid.cols(); ++col)
            grid.setTextMatrix(row, col, StationText(context, table.field(F303::port_no + (col - grid.fixedCols()))));
    }
}

// Rows whose leader is empty are left out, so gaps close up. A list without any group keeps one
// record of five -1.
bool save303(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    if (!table.eof())
        gDbConfig->execute(QStringLiteral("DELETE * FROM 303"));
    int added = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (vb::Trim(grid.textMatrix(row, grid.fixedCols())).isEmpty())
            continue;
        table.addNew();
        for (int col = grid.fixedCols(); col < grid.cols(); ++col)
            table.setField(F303::port_no + (col - grid.fixedCols()), StationPort(context, grid.textMatrix(row, col)));
        table.update();
        ++added;
    }
    if (added == 0) {
        table.addNew();
        for (int field = 0; field < kGroupFields; ++field)
            table.setField(field, -1);
        table.update();
    }
    return true;
}

} // namespace

void RegisterGroupList_303()
{
    RegisterMmc(303, {.fill = fill303, .save = save303, .printKeyIndex = 0, .rules = RulesOf303()});
}

} // namespace q40
