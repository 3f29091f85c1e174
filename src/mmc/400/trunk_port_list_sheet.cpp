// MMC 407: a list of trunk ports. The rows are the table's own records (of ports that have a
// station number in the tenant), not the port rows of a device kind.
#include "core/globals.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_cells.h"
#include "mmc/common/port_sheet.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_window.h"
#include <QSet>

namespace q40 {

namespace {

// A listed port shows the text of code 1; a row saved with any other text (code 0 takes a port
// off the list) loses its record. The fill shows the text the save keeps, so an unchanged save
// keeps the list.
constexpr int kListedCode = 1;

void fill407(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    db::Recordset& table = context.table();
    if (table.eof())
        return;
    table.moveLast();
    table.moveFirst();
    const QString listed = ListText(context, kListedCode);
    for (; !table.eof(); table.moveNext()) {
        const int port = table.field(F407::port_no).toInt();
        const QString number = vb::Trim(GetNumberOfPort(port, context.tenant));
        if (number.isEmpty())
            continue;
        grid.setRows(grid.rows() + 1);
        const int row = grid.rows() - 1;
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, 1, number);
        grid.setTextMatrix(row, 2, listed);
    }
}

// The records of the ports the sheet shows are replaced by the rows still marked as listed;
// the records of ports the sheet does not show (no station number in this tenant) are kept.
bool save407(MmcContext& context)
{
    GridModel& grid = context.grid();
    QSet<int> shown;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        shown.insert(PortOfRow(grid, row));
    for (const int port : shown)
        gDbConfig->execute(QStringLiteral("DELETE * FROM 407 WHERE port_no = ?"), {port});
    const QString listed = vb::Trim(ListText(context, kListedCode));
    auto table = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 407"));
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (vb::Trim(grid.textMatrix(row, 2)) != listed)
            continue;
        table->addNew();
        table->setField(F407::port_no, PortOfRow(grid, row));
        table->update();
    }
    return true;
}

} // namespace

void RegisterTrunkPortListSheet()
{
    RegisterMmc(407, {.fill = fill407, .save = save407, .buttonsOff = {SheetButton::Print}});
}

} // namespace q40
