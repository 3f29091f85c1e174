// MMC 832, 833 and 838: lists whose row r stands for key r - 1.
//   832: the number tables of the direction chosen in the group selector (in_out 0 or 1);
//   833: the entries of the table (0-62) chosen in the group selector, complete rows only;
//   838: one address per entry.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/820/net_cells_830.h"
#include "mmc/common/field_cells.h"
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"

namespace q40 {

namespace {

// ---- MMC 832
const QString kInOut = QStringLiteral("in_out");
const QString kTableNo = QStringLiteral("table_no");
constexpr int kOutgoing = 1;
constexpr int kShownWidth = 1600;

const std::vector<FieldCell>& tableCells()
{
    // Column 8 shows list text 0 when its field is not set and stores 0 when emptied, so an
    // emptied cell comes back as that text.
    static const std::vector<FieldCell> cells = {
        {.at = 1, .field = F832::col1_text, .codec = FieldCodec::Text},
        {.at = 2, .field = F832::col2_text, .codec = FieldCodec::Text},
        {.at = 3, .field = F832::col3_value, .codec = FieldCodec::Number},
        {.at = 4, .field = F832::col4_value, .codec = FieldCodec::Number},
        {.at = 5, .field = F832::col5_value, .codec = FieldCodec::Number},
        {.at = 6, .field = F832::col6_value, .codec = FieldCodec::Number},
        {.at = 7, .field = F832::col7_value, .codec = FieldCodec::Number},
        {.at = 8, .field = F832::col8_code, .codec = FieldCodec::Option, .base = 0, .notSet = ShowsListText(0), .emptyStores = 0},
    };
    return cells;
}

// Both fields are needed: the two directions use the same table numbers, so the number alone could
// find a record of the other direction.
db::Criteria tableKey(int direction, int tableNo)
{
    return db::Criteria::eq(kInOut, direction) && db::Criteria::eq(kTableNo, tableNo);
}

// Looks up one record per row, so the order of the records in the table does not matter. Row 1
// shows table 0 of the chosen direction.
void fillNumberTables(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row - 1));
        table.findFirst(tableKey(context.group, row - 1));
        // After a failed find the recordset does not stand on this row's record, so the cells are
        // filled from no record at all.
        FillRowCells(context, row, table.noMatch() ? nullptr : &table, tableCells());
    }
    // The outgoing tables have no columns 5 to 8; column 6 is never shown.
    grid.setColWidthMin(0);
    // The width is set in both cases, so columns 5, 7 and 8 come back when the sheet is filled for
    // direction 0 after direction 1.
    for (int col = 5; col <= 8 && col < grid.cols(); ++col)
        grid.setColWidth(col, context.group == kOutgoing || col == 6 ? 0 : kShownWidth);
}

// Keyed edit on direction and table; the records of the other direction stay as they are.
bool saveNumberTables(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        table.findFirst(tableKey(context.group, row - 1));
        // The first callback supplies the two key fields that a new record needs, the second the
        // cells of columns 1 to 8. The search uses row - 1 but the stored number comes from column
        // 0, so the two agree as long as that column keeps what the fill wrote.
        EditOrAddRecord(
            table, !table.noMatch(),
            [&](db::Recordset& record) {
                record.setField(F832::table_no, net830::ByteOfCell(context, row, 0));
                record.setField(F832::in_out, context.group);
            },
            [&](db::Recordset& record) { StoreRowCells(context, row, record, tableCells()); });
    }
    return true;
}

// ---- MMC 833
constexpr int kAddressCols = 4;   // columns 1-4: a row is saved only when all four hold a value

// The table number of the selector's entry (its texts are the numbers 0 to 62).
int chosenTable(MmcContext& context)
{
    // The entry's text is used, not its position; a choice outside the list is taken as the table
    // number itself.
    const ComboModel& selector = context.sheet.cboGroup();
    if (context.group < 0 || context.group >= selector.listCount())
        return context.group;
    return int(vb::Val(selector.list(context.group)));
}

// Opens a recordset of its own, limited to the chosen table, so the search in each row needs the
// entry number alone. Rows without an entry are filled from no record.
void fillTableEntries(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int tableNo = chosenTable(context);
    auto entries = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 833 WHERE table_no = ?"), {tableNo});
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row - 1));
        entries->findFirst(db::Criteria::eq(QStringLiteral("entry_no"), row - 1));
        for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
            // Column 1 maps to col1_value and each further column to the next field, so this
            // relies on the fields following one another in column order.
            const FieldCell cell = {.at = col, .field = F833::col1_value + (col - 1), .codec = FieldCodec::Value};
            grid.setTextMatrix(row, col, FieldCellText(context, cell, entries->noMatch() ? nullptr : entries.get()));
        }
    }
}

// Tests for text, not for a number: "0" counts as a value, and one empty cell in columns 1 to 4
// makes the row incomplete.
bool isCompleteEntry(const GridModel& grid, int row)
{
    for (int col = 1; col <= kAddressCols; ++col) {
        if (net830::CellText(grid, row, col).isEmpty())
            return false;
    }
    return true;
}

// The chosen table's entries are written again from the complete rows, numbered from 0; the
// other tables stay as they are.
bool saveTableEntries(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int tableNo = chosenTable(context);
    // Deleting comes first, so the new entries cannot meet old ones with the same numbers.
    gDbConfig->execute(QStringLiteral("DELETE * FROM 833 WHERE table_no = ?"), {tableNo});
    auto entries = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 833 WHERE table_no = ?"), {tableNo});
    // Advances only for rows that are written. With rows 1, 2 and 4 complete and row 3 not, the
    // entries get numbers 0, 1 and 2, and the next fill shows the old row 4 in row 3.
    int entry = 0;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (!isCompleteEntry(grid, row))
            continue;
        AddRecord(*entries, [&](db::Recordset& record) {
            record.setField(F833::table_no, tableNo);
            record.setField(F833::entry_no, entry);
            for (int col = grid.fixedCols(); col < grid.cols(); ++col)
                record.setField(F833::col1_value + (col - 1), net830::ByteOfCell(context, row, col));
        });
        ++entry;
    }
    return true;
}

// ---- MMC 838
const QString kEntry = QStringLiteral("entry");
const std::vector<FieldCell> kAddressCell = {{.at = 1, .field = F838::addr1, .codec = FieldCodec::Address}};

// Column 0 shows the row number here, one more than the key: row 1 is labelled 1 and shows entry
// 0. In 832 and 833 the label is the key itself.
void fillAddresses(MmcContext& context)
{
    GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, 0, QString::number(row));
        FillRowCells(context, row, KeyedRecord(context.table(), kEntry, row - 1), kAddressCell);
    }
}

// Edits record by record and deletes nothing, so entries beyond the last grid row stay. The key
// comes from the row, not from the label in column 0.
bool saveAddresses(MmcContext& context)
{
    GridModel& grid = context.grid();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        EditKeyedRecord(context.table(), kEntry, row - 1,
                        [&](db::Recordset& record) { StoreRowCells(context, row, record, kAddressCell); });
    }
    return true;
}

} // namespace

// The selector entries must fit how the sheets read them: 832 uses the position as in_out, so its
// two texts have to stay in that order, while 833 reads the number in the text. 838 has no
// selector entries.
void RegisterKeyedListSheets()
{
    RegisterMmc(832, {.fill = fillNumberTables, .save = saveNumberTables, .layOut = TextEntries(8730, 8731), .printKeyIndex = 0, .printLayout = OwnPrint(NetPrintOf832())});
    RegisterMmc(833, {.fill = fillTableEntries, .save = saveTableEntries, .layOut = NumberEntries(0, 62), .printLayout = OwnPrint(NetPrintOf833())});
    RegisterMmc(838, {.fill = fillAddresses, .save = saveAddresses, .printLayout = OwnPrint(NetPrintOf838()), .hint = 9409});
}

} // namespace q40
