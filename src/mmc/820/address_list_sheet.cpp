// MMC 820: the list of network entries. Row r shows entry r - 1: a name, a dotted address, an
// option and, from later database versions, a second text and a second option.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/820/texts_820.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

// Fills the grid of network entries from the table and writes it back as a whole. One list of cell
// descriptions, entryCells, drives both directions, so a column is read and stored by the same
// rule. Filling looks up each row's entry by its number and shows defaults where there is none.
// Saving deletes all records first, then adds the rows in use with new consecutive numbers and
// pads the table with not-set entries.
constexpr int kFirstRow = 1;
constexpr int kNameCol = 1;
constexpr int kAddressCol = 2;
constexpr int kOptionCol = 3;
constexpr int kSecondTextCol = 4;
constexpr int kSecondOptionCol = 5;
// Database version from which the second text exists; the cell list, the test for used rows and
// the padding on save all depend on it.
constexpr int kSecondTextFrom = 269;
constexpr int kSecondOptionFrom = F820::col5_code_since;
const QString kNotSetAddress = QStringLiteral("255.255.255.255");
const QString kEntryNo = QStringLiteral("entry_no");
constexpr int kEntryNoField = F820::entry_no;

const std::vector<FieldCell>& entryCells()
{
    // Built once, at the first call. The two options take their not-set text from different places
    // of the list, 0 and 10, but an empty cell stores 0 for both.
    static const std::vector<FieldCell> cells = {
        {.at = kNameCol, .field = F820::col1_text, .codec = FieldCodec::Text, .keepBlanks = true},
        {.at = kAddressCol, .field = F820::col2_addr1, .codec = FieldCodec::Address},
        {.at = kOptionCol, .field = F820::col3_code, .codec = FieldCodec::Option, .base = 0, .notSet = ShowsListText(0), .emptyStores = 0},
        {.at = kSecondTextCol, .field = F820::col4_text, .codec = FieldCodec::Text, .minVersion = kSecondTextFrom, .keepBlanks = true},
        {.at = kSecondOptionCol, .field = F820::col5_code, .codec = FieldCodec::Option, .base = 10, .notSet = ShowsListText(10), .emptyStores = 0, .minVersion = kSecondOptionFrom},
    };
    return cells;
}

// The options of the first entry (the system's own address) are not shown.
std::vector<FieldCell> cellsOfRow(int row)
{
    // Used for filling only: row 1 gets its cells without the two options, other rows get the full
    // list. Saving goes through entryCells for row 1 too, where a blank option is stored by its
    // emptyStores value.
    std::vector<FieldCell> cells;
    for (const FieldCell& cell : entryCells()) {
        if (row != kFirstRow || (cell.at != kOptionCol && cell.at != kSecondOptionCol))
            cells.push_back(cell);
    }
    return cells;
}

void fillAddressList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = kFirstRow; row < grid.rows(); ++row) {
        // The label carries the entry number, not the row number: row 2 shows entry 1.
        grid.setTextMatrix(row, 0, row == kFirstRow ? LoadTitleString(texts820::FirstEntryLabel) : LoadTitleString(texts820::EntryLabel) + QString::number(row - 1));
        const db::Recordset* record = KeyedRecord(table, kEntryNo, row - 1);
        if (!record) {
            // A missing entry: the second option keeps what it shows.
            grid.setTextMatrix(row, kNameCol, QString());
            grid.setTextMatrix(row, kAddressCol, QString());
            grid.setTextMatrix(row, kOptionCol, row == kFirstRow ? QString() : GetItemText(*context.itemSelect, 0));
            // The grid may be laid out without this column, so it is checked before it is written.
            if (kSecondTextCol < grid.cols())
                grid.setTextMatrix(row, kSecondTextCol, QString());
            continue;
        }
        FillRowCells(context, row, record, cellsOfRow(row));
        // The options were left out of the cells filled above, so they are blanked here; otherwise
        // they would keep the text of an earlier fill.
        if (row == kFirstRow) {
            grid.setTextMatrix(row, kOptionCol, QString());
            if (gDbVersion >= kSecondOptionFrom && kSecondOptionCol < grid.cols())
                grid.setTextMatrix(row, kSecondOptionCol, QString());
        }
    }
}

// A column the grid does not have reads as empty, so callers can ask for the later columns without
// a check.
QString cellText(const GridModel& grid, int row, int col)
{
    return col < grid.cols() ? vb::Trim(grid.textMatrix(row, col)) : QString();
}

// A row that differs from the not-set entry is written; the first data row always is.
bool isWritten(MmcContext& context, int row)
{
    const GridModel& grid = context.grid();
    return row == grid.fixedRows() || !cellText(grid, row, kNameCol).isEmpty() || cellText(grid, row, kAddressCol) != kNotSetAddress || cellText(grid, row, kOptionCol) != GetItemText(*context.itemSelect, 0) || (gDbVersion >= kSecondTextFrom && !cellText(grid, row, kSecondTextCol).isEmpty());
}

// The written rows packed from entry 0, then not-set entries up to one entry per data row.
bool saveAddressList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    // Must come before the first AddRecord, because the new numbers reuse those of the old
    // records.
    DeleteAllRecords(context);
    const int rows = grid.rows();
    int entry = 0;
    for (int row = grid.fixedRows(); row < rows; ++row) {
        // A skipped row does not raise the number, so gaps close: if rows 1, 2 and 4 are written,
        // they become entries 0, 1 and 2, and the last one shows in row 3 after the next fill.
        if (!isWritten(context, row))
            continue;
        AddRecord(table, [&](db::Recordset& record) {
            record.setField(kEntryNoField, entry);
            StoreRowCells(context, row, record, entryCells());
        });
        ++entry;
    }
    // With 9 rows, one of them fixed, and 3 entries written, `next` runs from 4 to 8 and adds
    // entries 3 to 7, which makes 8 in all. When all data rows were written the loop does not run.
    for (int next = entry + 1; next < grid.rows(); ++next) {
        AddRecord(table, [&](db::Recordset& record) {
            record.setField(kEntryNoField, next - 1);
            record.setField(F820::col1_text, QString());
            // The four parts of the address are stored as null, not as numbers.
            for (int octet = 3; octet <= 6; ++octet)
                record.setField(octet, QVariant());
            record.setField(F820::col3_code, 0);
            if (gDbVersion >= kSecondTextFrom)
                record.setField(F820::col4_text, QString());
        });
    }
    return true;
}

} // namespace

void RegisterAddressListSheet()
{
    RegisterMmc(820, {.fill = fillAddressList, .save = saveAddressList, .printKeyIndex = 0, .hint = 9410, .rules = RulesOf820()});
}

} // namespace q40
