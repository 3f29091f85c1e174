// MMC 839: one SIP contact entry a row (row r, entry r - 1), from the entry's three records of
// table 839 (item 0, 1 and 2). The sheet shows the entry number and the two texts of item 2;
// columns 1-7 are kept hidden for the save, which rewrites three records for every row.
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/820/net_cells_830.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/criteria.h"

namespace q40 {

namespace {

constexpr int kRecordsPerEntry = 3;
constexpr int kLastHiddenCol = 7;
constexpr int kSpace = 32;

FieldCell text(int col, int field, int run)
{
    return {.at = col, .field = field, .codec = FieldCodec::ByteText, .runLength = run, .runPad = kSpace};
}

// The cells of each record of an entry (item 0, 1, 2).
const std::vector<FieldCell>& cellsOfItem(int item)
{
    static const std::vector<std::vector<FieldCell>> cells = {
        {text(1, F839::field2, 32), text(2, F839::field34, 32)},
        {text(3, F839::field2, 32), text(4, F839::field34, 8), {.at = 5, .field = F839::field42, .codec = FieldCodec::Pair, .emptyStores = 0}, {.at = 6, .field = F839::field44, .codec = FieldCodec::Option, .base = 0, .notSet = ShowsListText(0), .emptyStores = 0}, {.at = 7, .field = F839::field45, .codec = FieldCodec::Option, .base = 10, .notSet = ShowsListText(10), .emptyStores = 0}},
        {text(8, F839::field2, 32), text(9, F839::field34, 32)},
    };
    return cells[size_t(item)];
}

const db::Recordset* recordOf(db::Recordset& table, int entry, int item)
{
    table.findFirst(db::Criteria::eq(QStringLiteral("table"), entry) && db::Criteria::eq(QStringLiteral("item"), item));
    return table.noMatch() ? nullptr : &table;
}

void fillSipContacts(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        for (int item = 0; item < kRecordsPerEntry; ++item)
            FillRowCells(context, row, recordOf(table, row - 1, item), cellsOfItem(item));
        // An entry without its second record shows the default port.
        if (!recordOf(table, row - 1, 1) && 5 < grid.cols())
            grid.setTextMatrix(row, 5, net830::DefaultText(context, 5));
    }
    grid.setColWidthMin(0);
    for (int col = 1; col <= kLastHiddenCol && col < grid.cols(); ++col)
        grid.setColWidth(col, 0);
}

bool saveSipContacts(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteAllRecords(context);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        for (int item = 0; item < kRecordsPerEntry; ++item) {
            AddRecord(context.table(), [&](db::Recordset& record) {
                record.setField(F839::table, row - 1);
                record.setField(F839::item, item);
                std::vector<FieldCell> coded;
                for (const FieldCell& cell : cellsOfItem(item)) {
                    if (cell.codec != FieldCodec::ByteText)
                        coded.push_back(cell);
                    else if (cell.at < grid.cols())
                        net830::SetRun(record, cell.field,
                                       net830::RunCodesOf(net830::CellText(grid, row, cell.at), cell.runLength, kSpace));
                }
                StoreRowCells(context, row, record, coded);
            });
        }
    }
    return true;
}

} // namespace

void RegisterSipContactSheet()
{
    RegisterMmc(839, {.fill = fillSipContacts, .save = saveSipContacts, .printLayout = OwnPrint(NetPrintOf839())});
}

} // namespace q40
