// MMC 836: the settings page (rows 1-18) and the list page (rows 19-50: four lists of eight
// texts, numbered 1 to 32), chosen in the group selector. Table 836 holds the settings record
// (item 0) and one record per list (items 1-4); the save rewrites all five from every row,
// whatever the page shows.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/820/net_cells_830.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

namespace {

constexpr int kValueCol = 1;
constexpr int kLastSetting = 18;
constexpr int kFirstListRow = 19;
constexpr int kLastListRow = 50;
constexpr int kLists = 4;
constexpr int kTextsPerList = 8;
// Each list text owns 16 fields, so the eight texts of a list take 128 fields of its record.
constexpr int kListTextRun = 16;
constexpr int kSecondRecordField = F836::reserved1;   // 255 in every record
constexpr int kServerRow = 17;          // from V2.62: texts 41 and 42 store 1 and 2
constexpr int kServerField = F836::field108;
constexpr int kShownHeight = 350;
const QString kItem = QStringLiteral("item");

// A text ends at its first 0 or 255 (or a Null) and shows trimmed.
FieldCell text(int row, int field, int run)
{
    return {.at = row, .field = field, .codec = FieldCodec::ByteText, .runLength = run, .runPad = 0};
}

// The text shown for a code is numbered base + code: row 2 has base 5, so code 2 shows text 7. The
// two versions bound the database versions the cell applies to, both ends included.
FieldCell option(int row, int field, int base, int minVersion = 0, int maxVersion = 99999)
{
    return {.at = row, .field = field, .codec = FieldCodec::Option, .base = base, .notSet = ShowsDefaultText(row), .emptyStores = 0, .minVersion = minVersion, .maxVersion = maxVersion};
}

// Going by the field numbers, each text run ends right before the next cell's field: 10 + 34 = 44,
// 48 + 34 = 82 and 82 + 18 = 100. The save writes a run to its very end, so a longer run here
// would overwrite the fields of the row after it.
const std::vector<FieldCell>& settingCells()
{
    static const std::vector<FieldCell> cells = {
        option(1, F836::field2, 0),
        option(2, F836::field3, 5),
        option(3, F836::field4, 10),
        option(4, F836::field5, 0),
        {.at = 5, .field = F836::field6, .codec = FieldCodec::Address, .emptyStores = 0},
        text(6, F836::field10, 34),
        {.at = 7, .field = F836::field44, .codec = FieldCodec::Address, .emptyStores = 0},
        text(8, F836::field48, 34),
        text(9, F836::field82, 18),
        {.at = 10, .field = F836::field100, .codec = FieldCodec::Pair, .notSet = ShowsDefaultText(10), .notSetValue = 65535},
        option(11, F836::field102, 15),
        option(12, F836::field103, 20),
        option(13, F836::field104, 25),
        option(14, F836::field105, 30),
        {.at = 15, .field = F836::field106, .codec = FieldCodec::Number, .notSet = ShowsDefaultText(15)},
        option(16, F836::field107, 30),
        option(kServerRow, kServerField, 0, 0, 261),
        option(18, F836::field109, 30),
    };
    return cells;
}

// From V2.62 row 17 shows code + 40; saved, text 41 stores 1, text 42 stores 2, anything else 0.
const FieldCell kServerCell = option(kServerRow, kServerField, 40, 262);

// Lists count from 1 and texts from 0: list 1, text 0 is row 19, and list 4, text 7 is 19 + 24 + 7
// = 50.
int listRow(int list, int text)
{
    return kFirstListRow + kTextsPerList * (list - 1) + text;
}

// The four lists use the same fields, so only the record tells them apart. Text 3 starts at field2
// + 48 in each of them.
FieldCell listText(int list, int text)
{
    return {.at = listRow(list, text), .field = F836::field2 + kListTextRun * text, .codec = FieldCodec::ByteText, .runLength = kListTextRun, .runPad = 0};
}

// Switching the page changes row heights and leaves the cell texts alone, so the rows of the
// hidden page still hold what the save reads. The print passes over rows of height 0 and so
// follows the page.
void showPage(MmcContext& context)
{
    GridModel& grid = context.grid();
    const bool settings = context.group == 0;
    grid.setColWidth(0, settings ? 3000 : 1100);
    // A minimum above 0 would keep the rows of the other page from shrinking to nothing.
    grid.setRowHeightMin(0);
    for (int row = 1; row <= kLastListRow && row < grid.rows(); ++row) {
        // Rows 2, 3 and 13 stay hidden on both pages, yet they are filled and saved like the
        // others.
        const bool shown = row <= kLastSetting ? settings && row != 2 && row != 3 && row != 13 : !settings;
        grid.setRowHeight(row, shown ? kShownHeight : 0);
    }
    // With no data row the selection would end above its own start. The Repeat fill style spreads
    // the alignment over the whole selected column instead of one cell.
    if (grid.rows() > grid.fixedRows()) {
        grid.select(grid.fixedRows(), 0, grid.rows() - 1, 0);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(settings ? Alignment::LeftCenter : Alignment::CenterCenter));
    }
}

// Both pages are filled on each run, and the heights are set last. Filling just the page on view
// would leave the other rows without their stored values, and the next save would write that back.
void fillNetworkTexts(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int row = kFirstListRow; row <= kLastListRow && row < grid.rows(); ++row)
        grid.setTextMatrix(row, 0, QString::number(row - kLastSetting));
    // Without a record for item 0 the settings rows take their default texts; the lists below are
    // looked up independently of it.
    const db::Recordset* settings = KeyedRecord(table, kItem, 0);
    if (!settings) {
        for (int row = 1; row <= kLastSetting && row < grid.rows(); ++row)
            grid.setTextMatrix(row, kValueCol, net830::DefaultText(context, row));
    } else {
        FillItemCells(context, settings, kValueCol, settingCells());
        // Row 17 has two cells, one up to version 261 in settingCells() and this one from 262.
        // Both are handed over, and the version range decides which applies.
        FillItemCells(context, settings, kValueCol, {kServerCell});
    }
    for (int list = 1; list <= kLists; ++list) {
        const db::Recordset* record = KeyedRecord(table, kItem, list);
        for (int text = 0; text < kTextsPerList; ++text)
            FillItemCells(context, record, kValueCol, {listText(list, text)});
    }
    showPage(context);
}

int serverChoice(MmcContext& context)
{
    const QString text = net830::CellText(context.grid(), kServerRow, kValueCol);
    // Leaving here keeps an empty cell from matching an item text that is itself empty.
    if (text.isEmpty())
        return 0;
    return net830::IsItemText(context, text, 41) ? 1 : net830::IsItemText(context, text, 42) ? 2
                                                                                             : 0;
}

// Texts go in one code-page byte a field, cut to their run, then 0 up to its end.
void storeTexts(MmcContext& context, db::Recordset& record, const std::vector<FieldCell>& cells)
{
    GridModel& grid = context.grid();
    for (const FieldCell& cell : cells) {
        // A row the grid does not have is passed over, so its run is not written at all.
        if (cell.at < grid.rows())
            net830::SetRun(record, cell.field, net830::RunCodesOf(net830::CellText(grid, cell.at, kValueCol), cell.runLength, 0));
    }
}

// The old records go first, otherwise the five new ones would stand beside them. The values come
// from the grid, not from the table, so the deletion loses nothing that the rows still show.
bool saveNetworkTexts(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    DeleteAllRecords(context);
    AddRecord(table, [&](db::Recordset& record) {
        record.setField(F836::item, 0);
        record.setField(kSecondRecordField, 255);
        std::vector<FieldCell> coded;
        std::vector<FieldCell> texts;
        // Rows 6, 8 and 9 are byte texts and go through storeTexts; the other fifteen are coded
        // and go through StoreItemCells.
        for (const FieldCell& cell : settingCells())
            (cell.codec == FieldCodec::ByteText ? texts : coded).push_back(cell);
        StoreItemCells(context, record, kValueCol, coded);
        storeTexts(context, record, texts);
        // The cell for row 17 in settingCells() ends at version 261, so from 262 its field is
        // written here, after the coded cells, to have the last word.
        if (gDbVersion >= 262 && kServerRow < grid.rows())
            record.setField(kServerField, serverChoice(context));
    });
    // A record is written for each list even when its eight texts are empty, so items 1 to 4 exist
    // after a save.
    for (int list = 1; list <= kLists; ++list) {
        AddRecord(table, [&](db::Recordset& record) {
            record.setField(F836::item, list);
            record.setField(kSecondRecordField, 255);
            std::vector<FieldCell> texts;
            for (int text = 0; text < kTextsPerList; ++text)
                texts.push_back(listText(list, text));
            storeTexts(context, record, texts);
        });
    }
    return true;
}

} // namespace

void RegisterNetworkTextSheet()
{
    // The print layout has two pages that match the fill: group entry 0 prints label and value
    // lines, a later entry prints the list texts three to a line.
    RegisterMmc(836, {.fill = fillNetworkTexts,
                      .save = saveNetworkTexts,
                      .layOut = TextEntries(8733, 8734),
                      .isEmpty = [](SheetSurface& sheet) { return !HasScrollableCols(sheet); },
                      .printLayout = OwnPrint(NetPrintOf836()),
                      .hint = 9409,
                      .rules = RulesOf836()});
}

} // namespace q40
