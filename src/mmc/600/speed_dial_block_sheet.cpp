#include "core/conversions.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/600/editing_rules_600.h"
#include "mmc/600/group_600.h"
#include "mmc/600/group_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/port_sheet.h"
#include "platform/vb/runtime.h"
#include "mmc/600/reports_600.h"
#include "rules/edit_state.h"
#include "rules/validators.h"
#include "sheet/exception_lists.h"
#include "sheet/sheet_window.h"

// MMC 606: the speed-dial blocks of ten entries allotted to each station port (column 2), and the
// system's blocks, shown and chosen in the group selector and kept in the record of port 9999.
// The editing rules and the selector keep the sum at 200 blocks or less.
namespace q40 {

namespace {

constexpr int kBlocksCol = 2;
constexpr int kBlocksField = F606::blocks;
constexpr int kSystemRecord = 9999;
constexpr int kCapacity = 200;   // blocks of the ports and the system together

QString portField() { return QStringLiteral("port_no"); }

QString blocksText(const db::Recordset* record)
{
    if (!record || g600::IsWordNotSet(record->field(kBlocksField)))
        return QStringLiteral("0");
    return QString::number(ToUnsigned16(record->field(kBlocksField).toInt()));
}

int blocksStored(const QString& cell)
{
    return cell.trimmed().isEmpty() ? 0 : ToSigned16(g600::RoundedNumberOfCell(cell));
}

void fillBlocks(MmcContext& context)
{
    GridModel& grid = context.grid();
    FillPortRows(context, [&](int row, db::Recordset* record) { grid.setTextMatrix(row, kBlocksCol, blocksText(record)); });
    db::Recordset& table = context.table();
    const QString system = blocksText(FindKeyedRecord(table, {{portField(), kSystemRecord}}) ? &table : nullptr);
    context.sheet.cboGroup().setText(system);
    context.sheet.lblIndex2().setCaption(system);
}

bool saveBlocks(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        record.setField(kBlocksField, blocksStored(grid.textMatrix(row, kBlocksCol)));
    });
    WriteKeyedRecord(context.table(), {{portField(), kSystemRecord}}, [&](db::Recordset& record) {
        record.setField(kBlocksField, g600::RoundedNumberOfCell(context.sheet.cboGroup().text()));
    });
    return true;
}

// The system's blocks chosen in the group selector must fit what the ports of column 2 leave
// of the capacity; a refused choice goes back to the previous value once (a value refused
// again stays refused).
void chooseSystemBlocks(SheetWindow& window)
{
    static bool restoring = false;
    GridModel& grid = window.grdForm();
    gEditAccepted = true;
    double used = 0;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        const QString text = vb::Trim(grid.textMatrix(r, kBlocksCol));
        if (!text.isEmpty())
            used += vb::Val(text);
    }
    const QString chosen = QString::number(qint64(vb::Val(window.cboGroup().text())));
    // The range check puts the cell's old text back on a refusal; no cell is being edited
    // here, so the current cell keeps the text it has.
    const int row = grid.row();
    const int col = grid.col();
    const bool cellValid = row >= 0 && row < grid.rows() && col >= 0 && col < grid.cols();
    const QString cellText = cellValid ? grid.textMatrix(row, col) : QString();
    CheckNumberRange(&window, row, col, 0, kCapacity - int(used), chosen);
    if (cellValid)
        grid.setTextMatrix(row, col, cellText);
    if (!gEditAccepted) {
        if (restoring)
            return;
        restoring = true;
        try {
            window.cboGroup().setListIndex(int16_t(window.lblIndex2().number()));
        } catch (...) {
            restoring = false;
            throw;
        }
        restoring = false;
        return;
    }
    window.lblIndex2().setCaption(chosen);
    window.setSheetChanged(true);
}

} // namespace

void RegisterSpeedDialBlockSheet()
{
    RegisterMmc(606, {.fill = fillBlocks,
                      .save = saveBlocks,
                      // The block count follows the option limit of the file.
                      .layOut = [](SheetSurface& sheet, int, int) {
                          AddNumberEntries(sheet.cboGroup(), 0, gOptLimit25 == 50 ? 95 : 50);
                      },
                      .groupChoice = GroupChoice::Value,
                      .onGroupChoice = chooseSystemBlocks,
                      // The blocks of a tenant are one sheet: the selector only sets how many.
                      .fileOncePerTenant = true,
                      .report = MmcReport{.menu = ReportMenu::Table, .number = 10, .menuText = "&System Speed Dial", .write = reports::ReportOfMmc_606},
                      .uploadSelection = UploadOrderedBy("port_no"),
                      .rules = RulesOf606()});
}

} // namespace q40
