// The per-port sheets of options and stations: one row per station port (column 0 the port,
// column 1 its station number), the settings from column 2 on.
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/200/editing_rules_200.h"
#include "mmc/200/group_200.h"
#include "mmc/common/list_rewrites.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/cell_presets.h"
#include "mmc/common/port_sheet.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_globals.h"
#include "core/globals.h"

namespace q40 {

namespace {

// An option whose cell was emptied stores code 0, the text a record without a code shows.
FieldCell option(int col, int field)
{
    return At(col, field, OptionCell(0, 0));
}

FieldCell station(int col, int field)
{
    return At(col, field, StationCell());
}

// A sheet saved by rewriting the records of the ports it shows; records of ports it does not
// show (another tenant's numbering, ports left out of a partial setting) are kept.
MmcProcs rewrittenPortColumns(std::vector<FieldCell> columns)
{
    return MmcProcs{
        [columns](MmcContext& context) {
            FillPortRows(context, [&](int row, db::Recordset* record) { FillRowCells(context, row, record, columns); });
        },
        [columns](MmcContext& context) {
            RewriteShownKeys(
                context, QStringLiteral("port_no"), [&](int row) { return QVariant(PortOfRow(context.grid(), row)); },
                [&](int row, db::Recordset& record) { StoreRowCells(context, row, record, columns); });
            return true;
        },
    };
}

// ---- MMC 222: the rows are the ports of type 1 or 2 of MMC 221 that have a station number in
// the tenant, not the ports of a device list.

constexpr int kAssociateCol = 2;

void fill222(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    auto typed = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM 221 WHERE type = ? or type = ? ORDER BY port_no"), {1, 2});
    for (; !typed->eof(); typed->moveNext()) {
        const int port = typed->field(F221::port_no).toInt();
        const QString number = vb::Trim(GetNumberOfPort(port, context.tenant));
        if (number.isEmpty())
            continue;
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, 1, number);
        const QVariant associate = FindPortRecord(context.table(), port) ? context.table().field(F222::associate_port) : QVariant();
        grid.setTextMatrix(row, kAssociateCol, StationCellText(associate, context.tenant));
    }
    typed->close();
}

bool save222(MmcContext& context)
{
    // Records of ports the sheet does not list stay as they are.
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        record.setField(F222::associate_port, StationCellPort(context.grid().textMatrix(row, kAssociateCol), context.tenant));
    });
    return true;
}

} // namespace

void RegisterPortSheets_200()
{
    RegisterMmc(204, rewrittenPortColumns({option(2, F204::ring_option)}));
    RegisterMmc(205, rewrittenPortColumns({station(2, F205::overflow_port)}));
    RegisterMmc(207, PortColumnsProcs({option(2, F207::answer_option)}));
    // Field 1 of table 208 is the station's own lock state: the sheet never touches it.
    RegisterMmc(208, PortColumnsProcs({option(2, F208::lock_option)}));
    RegisterMmc(209, PortColumnsProcs({station(2, F209::busy_port), option(3, F209::busy_option)}));
    RegisterMmc(211, PortColumnsProcs({station(2, F211::night_port1), station(3, F211::night_port2), station(4, F211::night_port3),
                                       station(5, F211::night_port4), station(6, F211::night_port5), station(7, F211::night_port6)}));
    RegisterMmc(212, PortColumnsProcs({At(2, F212::alarm_text, TextCell()), station(3, F212::alarm_port1), station(4, F212::alarm_port2),
                                       station(5, F212::alarm_port3), station(6, F212::alarm_port4), station(7, F212::alarm_port5),
                                       station(8, F212::alarm_port6)}));
    RegisterMmc(221, PortColumnsProcs({option(2, F221::type)}));
    RegisterMmc(222, {.fill = fill222, .save = save222, .hint = 9406, .rules = RulesOf222()});
    RegisterMmc(223, PortColumnsProcs({option(2, F223::associate_option)}));
    RegisterMmc(225, PortColumnsProcs({option(2, F225::recall_option)}));
}

} // namespace q40
