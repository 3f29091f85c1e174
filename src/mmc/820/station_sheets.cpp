// MMC 824 and 825: sheets that show ports as station numbers of the sheet's tenant.
//   824: a list of entries, entry e tied to port gMmc824PortBase + e;
//   825: one record of settings down column 2, among them six pairs of a station and a text.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/save_refusal.h"

namespace q40 {

namespace {

// ---- MMC 824
constexpr int kNumberCol = 1;
// A blank text in this column marks the whole entry as empty for the fill, even when its record
// holds other values.
constexpr int kNameCol = 2;

// The one declaration that fill and save of 824 share, so a column added here is both shown and
// stored. In these cells "at" is a column. Column 1 is left out on purpose: its number is worked
// out from the port on every fill and has no field of its own.
const std::vector<FieldCell>& entryCells()
{
    static const std::vector<FieldCell> cells = {
        {.at = kNameCol, .field = F824::col2_text, .codec = FieldCodec::Text},
        {.at = 3, .field = F824::stn_disp, .codec = FieldCodec::Option, .notSet = ShowsDefaultText(3)},
        {.at = 4, .field = F824::wait_len, .codec = FieldCodec::Number, .notSet = ShowsDefaultText(4), .emptyStores = 0},
        {.at = 5, .field = F824::col5_number, .codec = FieldCodec::Number, .notSet = ShowsDefaultText(5), .emptyStores = 0},
        {.at = 6, .field = F824::col6_code, .codec = FieldCodec::Option, .notSet = ShowsDefaultText(6)},
    };
    return cells;
}

// Walks the data rows and looks up each entry's record by its number, so gaps in the table do not
// shift the rows below them.
void fillNumberList(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // Row 3 is entry 2 and shows the number of port gMmc824PortBase + 2; column 0 shows "3",
        // from which the save gets back to entry 2 by subtracting 1.
        const int entry = row - 1;
        grid.setTextMatrix(row, 0, QString::number(row));
        grid.setTextMatrix(row, kNumberCol, GetNumberOfPort(entry + gMmc824PortBase, context.tenant));
        const db::Recordset* record = KeyedRecord(table, QStringLiteral("entry_no"), entry);
        // The null test has to stay first, as the second half reads the record. A name made of
        // spaces is trimmed and counts as empty too.
        if (!record || vb::Trim(record->field(F824::col2_text).toString()).isEmpty()) {
            // An empty entry shows the list's own texts, whatever its fields hold.
            grid.setTextMatrix(row, kNameCol, QString());
            for (int col = 3; col <= 6 && col < grid.cols(); ++col)
                grid.setTextMatrix(row, col, GetItemText(*context.itemSelect, col));
            continue;
        }
        FillRowCells(context, row, record, entryCells());
    }
}

// Rewrites the whole table from the grid. The key of each record is the number read from column 0,
// not the loop's row, so whatever changes that column changes which entry is stored.
bool saveNumberList(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteAllRecords(context);
    for (int row = 1; row < grid.rows(); ++row) {
        const QString entry = vb::Trim(grid.textMatrix(row, 0));
        // Checked before the record is built, because Val turns text without a leading number into
        // 0, which would give the key -1.
        if (!vb::IsNumeric(entry))
            RefuseCell(CellName(grid, row, 0), LoadTitleString(31102).arg(entry));
        AddRecord(context.table(), [&](db::Recordset& record) {
            record.setField(F824::entry_no, vb::Val(entry) - 1);
            StoreRowCells(context, row, record, entryCells());
        });
    }
    return true;
}

// ---- MMC 825
constexpr int kValueCol = 2;
// Rows 6 to 17 hold the pairs 6/7, 8/9 and so on up to 16/17. The first row must stay even, since
// the codec is picked by row % 2.
constexpr int kFirstPair = 6;
constexpr int kLastPair = 17;

// Here "at" is a row, as the record runs down one column. A fresh list is returned on each call,
// which lets the fill remove cells from its own copy.
std::vector<FieldCell> settingCells()
{
    std::vector<FieldCell> cells = {
        {.at = 1, .field = F825::vm_sts, .codec = FieldCodec::Option, .notSet = ShowsListText(1), .emptyStores = 1},
        {.at = 2, .field = F825::row2_code, .codec = FieldCodec::Option, .notSet = ShowsListText(0), .emptyStores = 0},
        {.at = 3, .field = F825::row3_port, .codec = FieldCodec::Port},
        {.at = 4, .field = F825::row4_text, .codec = FieldCodec::Text},
        {.at = 5, .field = F825::row5_code, .codec = FieldCodec::Option, .notSet = ShowsListText(0), .emptyStores = 0},
    };
    // Six pairs: a station in the even row, its text below; the field is the row.
    for (int row = kFirstPair; row <= kLastPair; ++row)
        cells.push_back({.at = row, .field = F825::row6_port + (row - kFirstPair), .codec = row % 2 == 0 ? FieldCodec::Port : FieldCodec::Text});
    // Counts on six consecutive field positions: row 20 goes to row18_code + 2.
    for (int row = 18; row <= 23; ++row)
        cells.push_back({.at = row, .field = F825::row18_code + (row - 18), .codec = FieldCodec::Option, .notSet = ShowsListText(0), .emptyStores = 0});
    cells.push_back({.at = 24, .field = F825::row24_code, .codec = FieldCodec::Option, .base = 10, .notSet = ShowsListText(10), .emptyStores = 0});
    return cells;
}

bool isPairRow(const FieldCell& cell)
{
    return cell.at >= kFirstPair && cell.at <= kLastPair;
}

void fillStationSettings(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    // The trimmed list serves the display alone. The save asks settingCells() again and stores the
    // pair rows as well, so with no record yet it takes whatever text those rows kept.
    std::vector<FieldCell> cells = settingCells();
    if (!record)   // without a record the pairs keep what they show
        std::erase_if(cells, isPairRow);
    FillItemCells(context, record, kValueCol, cells);
    // With no data rows the selection would end above its own start.
    if (grid.rows() > grid.fixedRows()) {
        // The selection and the Repeat fill style come first: together they make the one alignment
        // call reach all of column 0 instead of a single cell.
        grid.select(grid.fixedRows(), 0, grid.rows() - 1, 0);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

// Replaces the table by one record; every setting in the sheet is written, including those the
// user left alone.
bool saveStationSettings(MmcContext& context)
{
    DeleteAllRecords(context);
    AddRecord(context.table(),
              [&](db::Recordset& record) { StoreItemCells(context, record, kValueCol, settingCells()); });
    return true;
}

} // namespace

void RegisterStationNumberSheets()
{
    RegisterMmc(824, {.fill = fillNumberList, .save = saveNumberList, .printKeyIndex = 0, .rules = RulesOf824()});
    RegisterMmc(825, {fillStationSettings, saveStationSettings});
}

} // namespace q40
