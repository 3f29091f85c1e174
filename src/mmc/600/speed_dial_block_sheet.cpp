#include "core/conversions.h"
#include "data/field_positions.h"
#include "mmc/600/group_600.h"
#include "mmc/600/group_cells.h"
#include "mmc/common/mmc_registry.h"
#include "mmc/common/port_sheet.h"

// MMC 606: the speed-dial blocks of ten entries allotted to each station port (column 2), and the
// system's blocks, shown and chosen in the group selector and kept in the record of port 9999.
// The editing rules and the selector keep the sum at 200 blocks or less.
namespace q40 {

namespace {

constexpr int kBlocksCol = 2;
constexpr int kBlocksField = F606::blocks;
constexpr int kSystemRecord = 9999;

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
    const QString system = blocksText(g600::FindRecord(table, {{portField(), kSystemRecord}}) ? &table : nullptr);
    context.sheet.cboGroup().setText(system);
    context.sheet.lblIndex2().setCaption(system);
}

bool saveBlocks(MmcContext& context)
{
    GridModel& grid = context.grid();
    SaveKeyedRows(context, [&](int row, db::Recordset& record) {
        record.setField(kBlocksField, blocksStored(grid.textMatrix(row, kBlocksCol)));
    });
    g600::WriteRecord(context.table(), {{portField(), kSystemRecord}}, [&](db::Recordset& record) {
        record.setField(kBlocksField, g600::RoundedNumberOfCell(context.sheet.cboGroup().text()));
    });
    return true;
}

} // namespace

void RegisterSpeedDialBlockSheet()
{
    RegisterMmc(606, {fillBlocks, saveBlocks});
}

} // namespace q40
