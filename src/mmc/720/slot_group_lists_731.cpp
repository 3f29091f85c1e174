// MMC 731 (the card slots marked for an action) and MMC 735 (a value per station group of type
// 3): list sheets whose rows the fill adds, one per record found.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/open_database.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/720/group_720.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {

// Fills and saves two list sheets whose length follows the data: each fill cuts the grid back to
// its title rows and adds one row per record. Numbers stored from 0 are shown one higher, and the
// saves subtract that one again. The 731 save empties its table and adds the marked rows anew,
// while the 735 save edits or adds one record per row, found by tenant and port. This constant is
// the item code whose text marks a slot.
constexpr int kMarkedCode = 1;

// Returns the index of the new row, which is the old row count: a grid of 3 rows (0 to 2) grows to
// 4 and gives 3.
int addRow(GridModel& grid)
{
    const int row = grid.rows();
    grid.setRows(row + 1);
    return row;
}

void fillSlotList(MmcContext& context)
{
    GridModel& grid = context.grid();
    // slot_no counts from 0, so the condition lists the slots shown as 1 to 6.
    auto records = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 731 WHERE slot_no < 6 ORDER BY cabinet_no,slot_no"));
    grid.setRows(grid.fixedRows());
    for (; !records->eof(); records->moveNext()) {
        if (IsByteNotSet(records->field(F731::cabinet_no)) || IsByteNotSet(records->field(F731::slot_no)))
            continue;
        const int row = addRow(grid);
        grid.setTextMatrix(row, 0, QString::number(records->field(F731::cabinet_no).toInt() + 1));
        grid.setTextMatrix(row, 1, QString::number(records->field(F731::slot_no).toInt() + 1));
        grid.setTextMatrix(row, 2, QStringLiteral("AA"));
        // Each row starts with the text of code 0, whatever the table holds; a slot counts as
        // marked only once its cell shows the text of kMarkedCode.
        grid.setTextMatrix(row, 3, GetItemText(*context.itemSelect, 0));
    }
}

// The table keeps the marked slots only: the list is an order to the system, not a setting.
bool saveSlotList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Database& config = ConfigDatabase();
    // Has to come before the loop, which only adds records: without it a slot marked again would
    // be stored twice.
    config.execute(QStringLiteral("DELETE * FROM 731"));
    auto records = config.openRecordset(QStringLiteral("SELECT * FROM 731"));
    const QString marked = GetItemText(*context.itemSelect, kMarkedCode);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // The mark is recognised by its text, so fill and save must take their texts from the same
        // itemSelect.
        if (vb::Trim(grid.textMatrix(row, 3)) != marked)
            continue;
        records->addNew();
        // Back to counting from 0: a cabinet shown as 2 is stored as 1.
        records->setField(F731::cabinet_no, int(vb::Val(grid.textMatrix(row, 0))) - 1);
        records->setField(F731::slot_no, int(vb::Val(grid.textMatrix(row, 1))) - 1);
        records->update();
    }
    return true;
}

// The type 3 groups of table 601 decide which rows appear; table 735 only supplies their values,
// so a group without a value still gets a row.
void fillGroupValues(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto values = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 735 WHERE tenant_no = ?"), {context.tenant});
    auto groups = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 601 WHERE tenant_no = ? and type = 3"), {context.tenant});
    grid.setRows(grid.fixedRows());
    for (; !groups->eof(); groups->moveNext()) {
        const int row = addRow(grid);
        // The port is the group number on top of gGroupPortBase1. It is both the search key in 735
        // and the text of column 0, from which the save reads it back.
        const int port = gGroupPortBase1 + groups->field(F601::grp_no).toInt();
        grid.setTextMatrix(row, 0, QString::number(port));
        grid.setTextMatrix(row, 1, GetNumberOfPort(port, context.tenant));
        values->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
        // A group without a record gets an empty variant, which then takes the same test as an
        // unset byte.
        const QVariant value = values->noMatch() ? QVariant() : values->field(F735::value);
        grid.setTextMatrix(row, 2, IsByteNotSet(value) ? QString() : QString::number(value.toInt() + 1));
    }
}

bool saveGroupValues(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int port = int(vb::Val(grid.textMatrix(row, 0)));
        const QString text = vb::Trim(grid.textMatrix(row, 2));
        // A blank cell stores 255. Otherwise the shown number less one is stored: 5 becomes 4, and
        // 0 becomes -1 and is refused.
        int value = 255;
        if (!text.isEmpty()) {
            value = int(vb::Val(text)) - 1;
            if (value < 0 || value > 255)
                RefuseCell(CellName(grid, row, 2), text);
        }
        // Tenant and port together are the key. Blank rows are written too, so clearing a cell
        // overwrites the earlier value with 255.
        EditOrAddRecord(
            table, FindKeyedRecord(table, {{QStringLiteral("tenant_no"), context.tenant}, {QStringLiteral("port_no"), port}}),
            [&](db::Recordset& record) {
                record.setField(F735::port_no, port);
                record.setField(F735::tenant_no, context.tenant);
            },
            [value](db::Recordset& record) { record.setField(F735::value, value); });
    }
    return true;
}

} // namespace

void RegisterSlotAndGroupLists_731()
{
    // The Print button is off because the print layout of this group has no case for 731.
    RegisterMmc(731, {.fill = fillSlotList, .save = saveSlotList, .printKeyIndex = 0, .buttonsOff = {SheetButton::Print}});
    RegisterMmc(735, {fillGroupValues, saveGroupValues});
}

} // namespace q40
