/*
 * Turns the rows of a port grid into keyed reads and writes of a table. A fill first lets
 * CheckDeviceOfMmc lay out the rows, then looks up each row's record by its port and fills the
 * declared columns. A save walks the same rows, so it relies on the port keys the layout left in
 * the grid. TrunkPortSheet bundles both halves for registration, while the pair and line helpers
 * serve sheets whose rows come from another list.
 */
#include "mmc/400/trunk_rows.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "core/value_errors.h"
#include "data/field_positions.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/port_sheet.h"
#include "platform/db/db_error.h"
#include "platform/vb/runtime.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_globals.h"

namespace q40 {

namespace {

constexpr int kValueDoesNotFit = 30402;   // "%1" does not fit its field

bool isValueThatDoesNotFit(const db::DbError& e)
{
    // Only these three codes blame the typed value; any other database error must reach the caller
    // unchanged.
    switch (e.code()) {
    case db::DbErrorCode::Overflow:
    case db::DbErrorCode::TypeMismatch:
    case db::DbErrorCode::FieldTooSmall: return true;
    default: return false;
    }
}

} // namespace

void StoreTrunkCell(MmcContext& context, db::Recordset& record, int row, const FieldCell& column)
{
    GridModel& grid = context.grid();
    const QString text = grid.textMatrix(row, column.at);
    try {
        StoreFieldCell(context, column, text, record, row, column.at);
    } catch (const db::DbError& e) {
        if (!isValueThatDoesNotFit(e))
            throw;
        // The message quotes the trimmed text, while StoreFieldCell was given the cell's text
        // untrimmed.
        RefuseCell(CellName(grid, row, column.at), LoadTitleString(kValueDoesNotFit).arg(vb::Trim(text)));
    }
}

void StoreTrunkColumns(MmcContext& context, db::Recordset& record, int row, const std::vector<FieldCell>& columns)
{
    // One grid column may be declared twice for different versions, so FieldCellSaved decides
    // which declaration writes. A column beyond the grid's width is skipped and its field is left
    // untouched.
    for (const FieldCell& column : columns) {
        if (FieldCellSaved(column) && column.at < context.grid().cols())
            StoreTrunkCell(context, record, row, column);
    }
}

void LayOutTrunkRows(MmcContext& context, int key)
{
    // CheckDeviceOfMmc receives only the key and the tenant, so the global has to name this sheet
    // during the call; the earlier sheet is put back afterwards.
    SheetSurface* previous = gActiveSheet;
    gActiveSheet = &context.sheet;
    CheckDeviceOfMmc(key, context.tenant);
    gActiveSheet = previous;
}

void FillTrunkRowColumns(MmcContext& context, const std::vector<FieldCell>& columns, const TrunkRowExtra& more)
{
    GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // The pointer is the shared table positioned on this port, not a copy: the next row's
        // search moves it, so `more` must not keep it.
        db::Recordset* record = FindPortRecord(context.table(), PortOfRow(grid, row)) ? &context.table() : nullptr;
        FillRowCells(context, row, record, columns);
        if (more)
            more(row, record);
    }
}

void FillTrunkColumns(MmcContext& context, const std::vector<FieldCell>& columns)
{
    LayOutTrunkRows(context, context.mmc);
    FillTrunkRowColumns(context, columns);
}

void SaveTrunkColumns(MmcContext& context, const std::vector<FieldCell>& columns, int firstRow,
                      const std::function<void(int row, db::Recordset& record)>& more)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = firstRow < 0 ? grid.fixedRows() : firstRow; row < grid.rows(); ++row) {
        WritePortRecord(table, PortOfRow(grid, row), [&](db::Recordset& record) {
            StoreTrunkColumns(context, record, row, columns);
            if (more)
                more(row, record);
        });
    }
}

void SaveKeyedPairRows(MmcContext& context, const std::function<void(int row, db::Recordset& record)>& writeRow)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // `writeRow` runs twice per row, once for each port, so what it writes should depend on
        // the row and not on which port comes first.
        for (const int port : {PortOfRow(grid, row), SecondPortOfPairRow(grid, row)}) {
            WritePortRecord(table, port, [&](db::Recordset& record) { writeRow(row, record); });
        }
    }
}

void ListPortPairs(GridModel& grid, db::Recordset& ports, int tenant)
{
    // Both ports are read before the number test, so a skipped pair still uses up two records.
    // Ports 301, 302, 305 give the pair 301/302 and drop 305; ports 301, 305 give 301/305.
    while (!ports.eof()) {
        const int first = ports.field(F724::port_no).toInt();
        ports.moveNext();
        if (ports.eof())
            break;
        const int second = ports.field(F724::port_no).toInt();
        ports.moveNext();
        const QString number1 = vb::Trim(GetNumberOfPort(first, tenant));
        const QString number2 = vb::Trim(GetNumberOfPort(second, tenant));
        if (number1.isEmpty() && number2.isEmpty())
            continue;
        const int row = AppendPortRow(grid, QString::number(first), number1);
        grid.setTextMatrix(row, 2, number2);
        // The second port has no column of its own, as column 2 holds its station number; the save
        // finds it through this row data.
        grid.setRowData(row, second);
    }
}

void AppendPortRowsOfLines(GridModel& grid, const QList<int>& lines, int tenant)
{
    if (lines.isEmpty() || !gDbConfig)
        return;
    // Lines {2, 3} give "line = ? or line = ?" with 2 and 3 bound in that order. The first term
    // needs an element, hence the return on an empty list.
    QString sql = QStringLiteral("SELECT * FROM 411 WHERE line = ?");
    QVariantList bound{lines.first()};
    for (int i = 1; i < lines.size(); ++i) {
        sql += QStringLiteral(" or line = ?");
        bound << lines.at(i);
    }
    auto records = gDbConfig->openRecordset(sql, bound);
    for (; !records->eof(); records->moveNext()) {
        const int port = records->field(F411::port_no).toInt();
        const QString number = vb::Trim(GetNumberOfPort(port, tenant));
        if (!number.isEmpty())
            AppendPortRow(grid, QString::number(port), number);
    }
}

int SecondPortOfPairRow(const GridModel& grid, int row)
{
    const QVariant second = grid.rowData(row);
    if (!second.isValid())
        throw IndexError(QStringLiteral("row %1 is not a row of a port pair").arg(row));
    return second.toInt();
}

MmcProcs TrunkPortSheet(std::function<std::vector<FieldCell>(const GridModel&)> columnsOf)
{
    // The first procedure fills and the second saves. Each holds its own copy of `columnsOf`,
    // because both run long after this function has returned.
    return MmcProcs{
        [columnsOf](MmcContext& context) {
            LayOutTrunkRows(context, context.mmc);
            FillTrunkRowColumns(context, columnsOf(context.grid()));
        },
        [columnsOf](MmcContext& context) {
            // The columns are worked out again from the grid as it stands at save time. A refused
            // value leaves by exception, so reaching the return means that every row was stored.
            SaveTrunkColumns(context, columnsOf(context.grid()));
            return true;
        },
    };
}

MmcProcs TrunkPortSheet(std::vector<FieldCell> columns)
{
    return TrunkPortSheet([columns](const GridModel&) { return columns; });
}

} // namespace q40
