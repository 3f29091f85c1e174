// MMC 829: the settings of one gateway port entry (prt_port 19 to 30) down column 1, the entry
// chosen with the group selector. Each selector entry carries its value-list number (119 to 130,
// entry 19 to 30) as its item data; an entry without one is found by its text. A selector with
// no entry chosen shows the default texts and refuses to save, so a save never lands on an
// entry the user did not choose.
#include "core/applicability.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/820/texts_820.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "sheet/exception_lists.h"
#include "sheet/save_refusal.h"
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace q40 {

namespace {

constexpr int kValueCol = 1;
constexpr int kFirstEntryText = 119;
constexpr int kLastEntryText = 130;
constexpr int kEntryTextToPort = 100;   // text 119 is port entry 19
const QString kKeyField = QStringLiteral("prt_port");

FieldCell option(int row, int field, int base, NotSetShows notSet, int emptyStores)
{
    return {.at = row, .field = field, .codec = FieldCodec::Option, .base = base, .notSet = notSet, .emptyStores = emptyStores};
}

const std::vector<FieldCell>& settingCells()
{
    static const std::vector<FieldCell> cells = {
        option(1, F829::row1_code, 10, ShowsListText(12), 2),
        option(2, F829::row2_code, 0, ShowsListText(0), 0),
        option(3, F829::row3_code, 0, ShowsListText(0), 0),
        {.at = 4, .field = F829::row4_addr1, .codec = FieldCodec::Address},
        {.at = 5, .field = F829::row5_value, .codec = FieldCodec::Word, .notSet = ShowsDefaultText(5)},
        {.at = 6, .field = F829::row6_value, .codec = FieldCodec::Word, .notSet = ShowsDefaultText(6)},
        option(7, F829::row7_code, 10, ShowsListText(10), 0),
        {.at = 8, .field = F829::row8_number, .codec = FieldCodec::Number, .notSet = ShowsDefaultText(8)},
        {.at = 9, .field = F829::row9_number, .codec = FieldCodec::Number, .notSet = ShowsDefaultText(9)},
        option(10, F829::row10_code, 20, ShowsDefaultText(10), 0),
        option(11, F829::row11_code, 30, ShowsDefaultText(11), 0),
        option(12, F829::row12_code, 40, ShowsDefaultText(12), 0),
        option(13, F829::row13_code, 50, ShowsDefaultText(13), 0),
        option(14, F829::row14_code, 20, ShowsDefaultText(14), 0),   // the list of row 10 again
        option(15, F829::row15_code, 60, ShowsDefaultText(15), 0),
        option(16, F829::row16_code, 70, ShowsDefaultText(16), 0),
        option(17, F829::row17_code, 80, ShowsDefaultText(17), 0),
        {.at = 18, .field = F829::row18_number, .codec = FieldCodec::Number, .notSet = ShowsDefaultText(18), .emptyStores = 60},
    };
    return cells;
}

// The port entry of the selector's chosen entry; nullopt when none is chosen or its text is
// none of the entry texts.
std::optional<int> chosenPortEntry(MmcContext& context)
{
    const ComboModel& selector = context.sheet.cboGroup();
    if (context.group < 0 || context.group >= selector.listCount())
        return std::nullopt;
    const int carried = selector.itemData(context.group);
    if (carried >= kFirstEntryText && carried <= kLastEntryText)
        return carried - kEntryTextToPort;
    const QString entry = vb::Trim(selector.list(context.group));
    for (int id = kFirstEntryText; id <= kLastEntryText; ++id) {
        if (!entry.isEmpty() && GetItemText(*context.itemSelect, id) == entry)
            return id - kEntryTextToPort;
    }
    return std::nullopt;
}

void fillPortEntry(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.clear(ClearWhere::Scrollable);
    const std::optional<int> port = chosenPortEntry(context);
    const db::Recordset* record = port ? KeyedRecord(context.table(), kKeyField, *port) : nullptr;
    if (record) {
        FillItemCells(context, record, kValueCol, settingCells());
    } else {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            grid.setTextMatrix(row, kValueCol, GetItemText(*context.itemDefault, row));
    }
    if (grid.rows() > 1) {
        grid.select(1, 0, grid.rows() - 1, kValueCol);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
    }
}

// Rows 8 and 9 of a new entry are left open (255) and show the system's defaults: while a row
// still shows its default, the save keeps it open instead of writing the default over it.
void storeSettings(MmcContext& context, db::Recordset& record)
{
    constexpr int kOpenRows[] = {8, 9};
    std::vector<std::pair<int, QVariant>> keptOpen;
    for (const FieldCell& cell : settingCells()) {
        if (std::find(std::begin(kOpenRows), std::end(kOpenRows), cell.at) == std::end(kOpenRows))
            continue;
        const QVariant stored = record.field(cell.field);
        const bool open = stored.isNull() || stored.toInt() == kNotSetByte;
        if (open && vb::Trim(context.grid().textMatrix(cell.at, kValueCol)) == vb::Trim(GetItemText(*context.itemDefault, cell.at)))
            keptOpen.emplace_back(cell.field, stored);
    }
    StoreItemCells(context, record, kValueCol, settingCells());
    for (const auto& [field, stored] : keptOpen)
        record.setField(field, stored);
}

bool savePortEntry(MmcContext& context)
{
    const std::optional<int> port = chosenPortEntry(context);
    if (!port)
        throw SaveRefusal(LoadTitleString(texts820::NoPortEntry));
    EditKeyedRecord(context.table(), kKeyField, *port, [&](db::Recordset& record) { storeSettings(context, record); });
    return true;
}

} // namespace

void RegisterPortEntrySheet()
{
    RegisterMmc(829, {.fill = fillPortEntry,
                      .save = savePortEntry,
                      .layOut = [](SheetSurface& sheet, int, int) {
                          AddItemTextEntries(sheet.cboGroup(), 829, {119, 120, 121, 122, 123, 124, 125, 126, 127, 128, 129, 130},
                                             true);
                      },
                      .hint = 9409,
                      .rules = RulesOf829()});
}

} // namespace q40
