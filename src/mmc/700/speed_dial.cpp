// The system speed-dial numbers (705): the sheet is as long as the allotment of table 606
// (record 9999: blocks of ten numbers, Null or 255 the full 200) and starts at gOptLimit25.
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/700/cells_700.h"
#include "mmc/700/group_700.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_messages.h"
#include "sheet/sheet_window.h"
#include "mmc/700/import_700.h"

namespace q40 {

using namespace mmc700;

namespace {

constexpr int kAllotmentPort = 9999;
// 201 rows are one heading row and the full 200 numbers, the same size that 20 blocks of ten would
// give.
constexpr int kFullRows = 201;
constexpr int kNoAllotmentText = 2342;
constexpr int kNoAllotmentText2 = 2343;
constexpr int kNoAllotmentTitle = 2344;

// No data rows: Save and Print off (NoData on the file sheet).
void showNoRows(MmcContext& context)
{
    // Shrinking the grid to its fixed rows leaves only the headings. A save from that state would
    // delete the stored list and add nothing, which is why Save goes off below.
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    // A file sheet takes the NoData flag and returns before the toolbar is touched; the button
    // calls below are for the other sheets.
    if (context.sheet.isFileSheet()) {
        context.sheet.setNoData(true);
        return;
    }
    context.sheet.tbrChild().setButtonEnabled(SheetButton::Save, false);
    context.sheet.tbrChild().setButtonEnabled(SheetButton::Print, false);
}

// Sizes the grid from the allotment first, then fills each row by looking its number up in table
// 705. The row count set here also decides what saveSpeedDial writes back.
void fillSpeedDial(MmcContext& context)
{
    GridModel& grid = context.grid();
    auto allotment =
        gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 606 WHERE port_no = ?"), {kAllotmentPort});
    if (allotment->eof()) {
        showNoRows(context);
        // The message appears only on an ordinary sheet; a file sheet carries just the flag set by
        // showNoRows.
        if (!context.sheet.isFileSheet())
            ShowMessage(LoadTitleString(kNoAllotmentText) + QChar(10) + QChar(13) + LoadTitleString(kNoAllotmentText2),
                        kNoAllotmentTitle, dialogs::MsgIcon::Information);
        return;
    }
    const QVariant blocks = allotment->field(F606::blocks);
    // The unset test must come before the sign and size tests: an unset value stands for the full
    // list, not for a number of blocks.
    if (!IsByteSet(blocks)) {
        grid.setRows(kFullRows);
    } else if (blocks.toInt() < 0) {
        // A negative allotment (a 16-bit "not set" from the system) gives no rows, and no
        // save that would empty the list.
        showNoRows(context);
        return;
    } else {
        // With 5 blocks and one fixed row the grid gets 51 rows, for the numbers gOptLimit25 to
        // gOptLimit25 + 49.
        grid.setRows(grid.fixedRows() + 10 * blocks.toInt());
    }
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // Row 1 is the first number, gOptLimit25 itself. A number without a record still gets its
        // row, with the other three cells empty.
        const int number = row - 1 + gOptLimit25;
        grid.setTextMatrix(row, 0, QString::number(number));
        const bool found = FindKeyedRecord(table, {{QStringLiteral("spd_no"), number}});
        grid.setTextMatrix(row, 1, found ? TextOf(table.field(F705::name)) : QString());
        grid.setTextMatrix(row, 2, found ? PortText(table.field(F705::port), context.tenant) : QString());
        grid.setTextMatrix(row, 3, found ? TextOf(table.field(F705::dial_text)) : QString());
    }
}

// Rewrites the list: the old records go first, then each grid row is added again, blank ones
// included. Numbers that have no row in the grid are not written back.
bool saveSpeedDial(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteRecords(context);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        AddRecord(context, [&](db::Recordset& record) {
            // Each record repeats the length of the whole list, 200 for a grid of 201 rows, so
            // this value has to agree with the count the import stores.
            record.setField(F705::spd_count, grid.rows() - 1);
            record.setField(F705::spd_no, CellValue(grid.textMatrix(row, 0)));
            record.setField(F705::port, PortOfCell(grid.textMatrix(row, 2), context.tenant));
            record.setField(F705::dial_text, vb::Trim(grid.textMatrix(row, 3)));
            record.setField(F705::name, vb::Trim(grid.textMatrix(row, 1)));
        });
    }
    return true;
}

} // namespace

void RegisterSystemSpeedDialSheet()
{
    // The workbook columns are the grid columns counted from 1: number, name, port and dial text.
    // The required pair {1, 4} is therefore the number and the dial text, grid columns 0 and 3.
    RegisterMmc(705, {.fill = fillSpeedDial, .save = saveSpeedDial, .fillSetsButtons = true, .printKeyIndex = 0, .workbookImport = MmcImport{.captions = {0, 1, 2, 3}, .required = {1, 4}, .perTenant = false, .write = import::ImportSystemSpeedDials}, .rules = RulesOf705()});
}

} // namespace q40
