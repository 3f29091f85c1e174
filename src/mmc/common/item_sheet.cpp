/*
 * Moves one record between a table and the value column of a grid, one field to a row. Fill and
 * save share the same step from row to field and the same row classes, so a value goes back to the
 * field it came from. Option rows translate between a stored code and a list text, shifted by the
 * row's base, while number rows carry the figure itself.
 */
#include "mmc/common/item_sheet.h"
#include "core/applicability.h"
#include "platform/vb/runtime.h"
#include "rules/rule_text.h"

namespace q40 {

namespace {

constexpr int kNotSet = 255;

// Null is tested first because toInt() turns it into 0, which would pass for a real code.
bool notSet(const QVariant& value)
{
    return value.isNull() || value.toInt() == kNotSet;
}

} // namespace

ItemRows ItemRowOf(const ItemSheet& sheet, int row)
{
    for (const ItemRows& rows : sheet.rows) {
        if (row >= rows.first && row <= rows.last)
            return rows;
    }
    return ItemRows{row, row, ItemClass::None, 0};
}

void FillItemSheet(MmcContext& context, const ItemSheet& sheet)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    const bool hasRecord = !table.eof();
    if (hasRecord)
        table.moveFirst();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const ItemRows rowClass = ItemRowOf(sheet, row);
        // With fieldOfFirstRow 2, row 1 reads field 2 and row 4 reads field 5.
        const int field = row - 1 + sheet.fieldOfFirstRow;
        if (field >= table.fieldCount()) {
            // A setting the table of an older version does not have is not shown.
            if (rowClass.kind != ItemClass::None) {
                grid.setRowHeight(row, 0);
                continue;
            }
            if (hasRecord)
                continue;   // a row beyond the record shows what the layout drew
        }
        // Without a record the null value gives every row that gets here its default text, rows of
        // class None included.
        const QVariant value = hasRecord ? table.field(field) : QVariant();
        QString text;
        if (notSet(value))
            text = GetItemText(*context.itemDefault, row);
        else if (rowClass.kind == ItemClass::Option)
            text = GetItemText(*context.itemSelect, value.toInt() + rowClass.base);
        else if (rowClass.kind == ItemClass::Number)
            text = QString::number(value.toLongLong());
        else
            continue;   // a setting of no class keeps the text the layout drew
        grid.setTextMatrix(row, sheet.valueCol, text);
    }
}

bool SaveItemSheet(MmcContext& context, const ItemSheet& sheet)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    if (table.eof()) {
        table.addNew();
    } else {
        table.moveFirst();
        table.edit();
    }
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const ItemRows rowClass = ItemRowOf(sheet, row);
        const QString text = vb::Trim(grid.textMatrix(row, sheet.valueCol));
        const int field = row - 1 + sheet.fieldOfFirstRow;
        if (field >= table.fieldCount())
            continue;   // the table of an older version has no place for it
        // Reverses the fill: with base 100, code 3 is shown as text 103 and stored again as 103 -
        // 100 = 3.
        if (rowClass.kind == ItemClass::Option)
            table.setField(field, GetItemValue(*context.itemSelect, text, false) - rowClass.base);
        else if (rowClass.kind == ItemClass::Number)
            table.setField(field, rules::LeadingNumber(text));
    }
    table.update();
    return true;
}

} // namespace q40
