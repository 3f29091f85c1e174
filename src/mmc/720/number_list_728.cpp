// MMC 728, a list of numbers with a second text: kept sorted by number (as text) and without
// gaps; a saved list always holds at least the first entry.
#include "core/open_database.h"
#include "data/field_positions.h"
#include "mmc/720/after_edit_720.h"
#include "mmc/720/group_720.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "mmc/720/reports_720.h"
#include "sheet/sheet_dispatch.h"
#include "mmc/720/import_720.h"

namespace q40 {

namespace {

// Fills only the rows the sheet already has, with one lookup per row; a missing record blanks both
// text cells, so nothing from an earlier fill stays behind.
void fillNumberList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        // Entries count from 0 and sheet rows from 1: row 1 shows entry_no 0, row 20 shows
        // entry_no 19.
        table.findFirst(db::Criteria::eq(QStringLiteral("entry_no"), row - 1));
        const bool found = !table.noMatch();
        grid.setTextMatrix(row, 1, found ? TextCellText(table.field(F728::number)) : QString());
        grid.setTextMatrix(row, 2, found ? TextCellText(table.field(F728::name)) : QString());
    }
}

// Rewrites the whole table from the grid, so only what the rows hold survives. The grid changes
// too: its rows are sorted and column 0 is numbered afresh from 1.
bool saveNumberList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Database& config = ConfigDatabase();
    config.execute(QStringLiteral("DELETE * FROM 728"));
    SortGridByColumn(grid, grid.fixedRows(), grid.rows() - 1, 1);
    auto table = config.openRecordset(QStringLiteral("SELECT * FROM 728"));
    int added = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row - grid.fixedRows() + 1));
        const QString number = vb::Trim(grid.textMatrix(row, 1));
        const QString name = vb::Trim(grid.textMatrix(row, 2));
        // A row is skipped only when both cells are blank; a text without a number is still
        // stored.
        if (number.isEmpty() && name.isEmpty())
            continue;
        table->addNew();
        // Counts written rows, not grid rows, which keeps entry_no free of gaps: with rows 1, 2
        // and 5 filled, the entries become 0, 1 and 2.
        table->setField(F728::entry_no, added++);
        table->setField(F728::number, number);
        table->setField(F728::name, name);
        table->update();
    }
    if (added == 0) {
        table->addNew();
        table->setField(F728::entry_no, 0);
        table->setField(F728::number, QString());
        table->setField(F728::name, QString());
        table->update();
    }
    grid.select(0, 0);
    return true;
}

} // namespace

void RegisterNumberList_728()
{
    RegisterMmc(728, {.fill = fillNumberList, .save = saveNumberList, .printKeyIndex = 0, .report = MmcReport{.menu = ReportMenu::Table, .number = 13, .menuText = "CLIP &Translation", .write = reports::ReportOfMmc_728}, .uploadSelection = UploadOrderedBy("entry_no"), .workbookImport = MmcImport{.captions = {1, 2}, .required = {1}, .perTenant = false, .write = import::ImportNumberList}, .rules = RulesOf728()});
}

} // namespace q40
