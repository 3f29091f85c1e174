// MMC 834: the gateway settings down column 1 (rows 1-22). Its names, codec, two 16-bit
// numbers, one number and the keep-alive choice are also kept in the record of item 0 of table
// 837 (MMC 837): the save copies them there.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/820/gateway_mirror.h"
#include "mmc/820/group_820.h"
#include "mmc/820/net_cells_830.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

constexpr int kValueCol = 1;
// Stored when an option, two-way or priority cell is emptied.
constexpr int kNotSet = 255;
constexpr int kPriorityRow = 18;   // field 19, shown plus one
constexpr int kPriorityField = F834::row18_value;

// Here base is the number of the list text that stands for code 0. A field that is not set shows
// the row's default text.
FieldCell option(int row, int field, int base)
{
    return {.at = row, .field = field, .codec = FieldCodec::Option, .base = base, .notSet = ShowsDefaultText(row), .emptyStores = kNotSet};
}

// Rows 15 and 16 pass the Pair codec and name just the high one of their two fields.
FieldCell number(int row, int field, FieldCodec codec = FieldCodec::Number)
{
    return {.at = row, .field = field, .codec = codec, .notSet = ShowsDefaultText(row)};
}

// Rows saved through their declaration.
const std::vector<FieldCell>& declaredRows()
{
    // Rows 1, 2, 8, 9, 18, 20 and 22 are left out because saveGateway stores them by its own
    // rules; a row added here must not be stored there as well.
    static const std::vector<FieldCell> cells = {
        option(3, F834::row3_code, 5),
        option(4, F834::row4_code, 10),
        option(5, F834::row5_code, 20),
        option(6, F834::row6_code, 25),
        option(7, F834::row7_code, 0),
        number(10, F834::row10_value),
        option(11, F834::row11_code, 40),
        option(12, F834::row12_code, 50),
        option(13, F834::row13_code, 30),
        option(14, F834::row14_code, 30),
        number(15, F834::row15_high, FieldCodec::Pair),
        number(16, F834::row16_high, FieldCodec::Pair),
        number(17, F834::row17_value),
        option(19, F834::row19_code, 45),
        option(21, F834::row21_code, 50),
    };
    return cells;
}

// A two-way row shows the value-list text of its code; saved, the text of `base` stores 0 and
// any other text 1.
struct TwoWayRow {
    int row;
    int field;
    int base;
};
// Row 9 stores 0 for list text 35, the other three rows for list text 0.
const std::vector<TwoWayRow> kTwoWayRows = {{2, F834::row2_flag, 0}, {9, F834::row9_flag, 35}, {20, F834::row20_flag, 0}, {22, F834::row22_flag, 0}};

struct TextRow {
    int row;
    int field;
    int run;
};
// The lengths are those of the 837 runs, so a name saved here also fits its fields there.
const std::vector<TextRow> kTextRows = {{1, F834::row1_text, net830::kNameRun}, {8, F834::row8_text, net830::kDomainRun}};

// These rows are filled like the declared ones but kept apart, because StoreItemCells would
// otherwise write them too.
std::vector<FieldCell> shownOnlyRows()
{
    std::vector<FieldCell> cells;
    for (const TwoWayRow& r : kTwoWayRows)
        cells.push_back(option(r.row, r.field, r.base));
    for (const TextRow& r : kTextRows)
        cells.push_back({.at = r.row, .field = r.field, .codec = FieldCodec::Text});
    return cells;
}

// Texts are set for the hidden rows as well, since saveGateway reads its values back from the
// grid, whatever the row height.
void fillGateway(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    if (!record) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            grid.setTextMatrix(row, kValueCol, net830::DefaultText(context, row));
    } else {
        FillItemCells(context, record, kValueCol, declaredRows());
        FillItemCells(context, record, kValueCol, shownOnlyRows());
        if (kPriorityRow < grid.rows()) {
            // The field counts from 0 and the cell from 1: a stored 4 shows as 5. Null and 255
            // show the default text.
            const auto v = net830::ByteOf(record->field(kPriorityField));
            grid.setTextMatrix(kPriorityRow, kValueCol, !v || *v == kNotSet ? net830::DefaultText(context, kPriorityRow) : QString::number(*v + 1));
        }
    }
    // The minimum goes to 0 first, so that the zero heights below can take effect.
    grid.setRowHeightMin(0);
    std::vector<int> hidden = {4, 5, 6, 9, 10, 11, 13, 14, 16, 17};
    // Row 21 is hidden for country 1 only; its value is still filled and saved.
    if (gCountryId == 1)
        hidden.push_back(21);
    for (const int row : hidden) {
        if (row < grid.rows())
            grid.setRowHeight(row, 0);
    }
    if (22 < grid.rows())
        grid.setRowHeight(22, 350);
    if (grid.rows() > grid.fixedRows()) {
        // With the Repeat fill style one alignment call covers the whole selection, here column 0
        // of all rows below the fixed ones.
        grid.select(grid.fixedRows(), 0, grid.rows() - 1, 0);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

// Replaces the whole table by one new record built from the grid. A value that the grid does not
// hold is therefore lost, unless the new record's defaults supply it.
bool saveGateway(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    DeleteAllRecords(context);
    table.addNew();
    StoreItemCells(context, table, kValueCol, declaredRows());
    for (const TwoWayRow& r : kTwoWayRows) {
        // Three results are possible: 255 for an empty cell, 0 for the base text and 1 for other
        // text.
        const QString text = net830::CellText(grid, r.row, kValueCol);
        if (r.row < grid.rows())
            table.setField(r.field, text.isEmpty() ? kNotSet : net830::IsItemText(context, text, r.base) ? 0
                                                                                                         : 1);
    }
    for (const TextRow& r : kTextRows) {
        if (r.row < grid.rows())
            table.setField(r.field, net830::CutToRun(net830::CellText(grid, r.row, kValueCol), r.run));
    }
    if (kPriorityRow < grid.rows()) {
        const QString text = net830::CellText(grid, kPriorityRow, kValueCol);
        // Undoes the plus one of the fill: "5" stores 4. A typed 0 gives -1, which lies outside
        // the range of 0 to 255 passed here.
        table.setField(kPriorityField,
                       text.isEmpty() ? kNotSet
                                      : net830::WholeOrRefuse(context, kPriorityRow, kValueCol, vb::Val(text) - 1, 0, 255));
    }
    // Comes after the last setField, because the copy reads the pending field values from this
    // record.
    net830::CopyGatewayTo837(table);
    table.update();
    return true;
}

} // namespace

void RegisterGatewaySheet()
{
    RegisterMmc(834, {.fill = fillGateway, .save = saveGateway, .printLayout = OwnPrint(NetPrintOf834()), .rules = RulesOf834()});
}

} // namespace q40
