// Lists kept once for the system: labelled 16-bit values (762), the DISA codes sorted on saving
// (764) and a text list in sheet order without its hidden rows (765). Each is stored by emptying
// its table and writing it anew, inside the save's transaction.
#include "core/applicability.h"
#include "core/conversions.h"
#include "data/field_positions.h"
#include "mmc/740/group_740.h"
#include "mmc/common/cell_refusal.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

using mmc740::Cell;

namespace {

bool findEntry(db::Recordset& records, int entry)
{
    records.findFirst(db::Criteria::eq(QStringLiteral("entry_no"), entry));
    return !records.noMatch();
}

// ---- MMC 762: a value per row, shown unsigned; a blank cell stores 100.

constexpr int kNotSetDefault762 = 1;
constexpr int kBlankStores762 = 100;

void fill762(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QVariant value = findEntry(table, row - grid.fixedRows()) ? table.field(F762::value) : QVariant();
        const bool set = value.isValid() && !value.isNull() && value.toInt() != kNoPort;
        grid.setTextMatrix(row, 1, set ? QString::number(ToUnsigned16(value.toInt())) : GetItemText(*context.itemDefault, kNotSetDefault762));
    }
}

bool save762(MmcContext& context)
{
    GridModel& grid = context.grid();
    mmc740::DeleteRecordsOf(762);
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString text = Cell(grid, row, 1);
        // The fill shows the field unsigned: 40000 goes back through its signed form.
        const int value = text.isEmpty() ? kBlankStores762
                                         : UnsignedWordOrRefuse(static_cast<long long>(vb::Val(text)),
                                                                CellName(grid, row, 1));
        table.addNew();
        table.setField(F762::entry_no, row - grid.fixedRows());
        table.setField(F762::value, value);
        table.update();
    }
    return true;
}

// ---- MMC 764 and 765: texts numbered 0, 1, 2 ... without gaps; a placeholder when none.
// Both tables are an entry and its text.
static_assert(F764::entry_no == F765::entry_no && F764::code == F765::text);

void fillTextList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    if (context.mmc == 764)
        grid.clear(ClearWhere::Scrollable);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, 1, findEntry(table, row - 1) ? TextCellText(table.field(F765::text)) : QString());
    }
}

bool saveTextList(MmcContext& context)
{
    GridModel& grid = context.grid();
    mmc740::DeleteRecordsOf(context.mmc);
    // 764 keeps its codes in order; 765 keeps the sheet's order and drops the hidden rows.
    const bool sorted = context.mmc == 764;
    if (sorted)
        SortGridByColumn(grid, grid.fixedRows(), grid.rows() - 1, 1);
    db::Recordset& table = context.table();
    int entry = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString text = Cell(grid, row, 1);
        if (text.isEmpty() || (!sorted && grid.rowHeight(row) == 0))
            continue;
        table.addNew();
        table.setField(F765::entry_no, entry++);
        table.setField(F765::text, text);
        table.update();
    }
    if (entry == 0) {
        table.addNew();
        table.setField(F765::entry_no, 0);
        table.setField(F765::text, QString());
        table.update();
    }
    return true;
}

} // namespace

void RegisterValueLists_762()
{
    RegisterMmc(762, {fill762, save762});
    RegisterMmc(764, {.fill = fillTextList, .save = saveTextList, .uploadSelection = UploadOrderedBy("entry_no"), .rules = RulesOf764()});
    RegisterMmc(765, {.fill = fillTextList, .save = saveTextList, .printKeyIndex = 0});
}

} // namespace q40
