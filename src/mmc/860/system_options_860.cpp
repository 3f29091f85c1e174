// MMC 860: the system options, one record of table 860 down the value column. Each data row
// carries its row key in the hidden column 2 (the row's drawn position; it shows field key - 1),
// so the rows can be sorted by their labels and still be saved, and keep their editing rules.
// Rows labelled "Reserved" or nothing are hidden but saved. Five options also set program-wide
// flags, once the save has committed.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/860/group_860.h"
#include "mmc/860/system_options.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "mmc/common/cell_refusal.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

namespace sysopt {

OptionRow RowOfKey(int key)
{
    using enum OptionKind;
    switch (key) {
    case 3: return {List, 10};
    case 4: return {List, 15};
    case 5: return {List, 5};
    case 6: return {OnOff, 15};
    case 7:
    case 8: return {Number, 0};
    case 25: return {List, 15};
    case 26: return {List, 20};
    case 30:
    case 31:
    case 32: return {List, 30};
    case 34: return {Flag33, 0};
    case 35: return {Flag34, 0};
    case 37:
    case 38:
    case 39: return {List, 15};
    case 40: return {List, 40};
    case 41: return {Position, 50, 246};
    case 42: return {Position, 60, 260};
    case 44: return {List, 70, 410};
    default: return {key >= 1 && key <= kLastKey ? List : Unsaved, 0};
    }
}

std::optional<int> StoredOption(const OptionRow& option, const QString& cellText, db::Recordset& itemSelect,
                                int dbVersion)
{
    using enum OptionKind;
    if (option.kind == Unsaved || dbVersion < option.fromVersion)
        return std::nullopt;
    if (option.kind == Number) {
        // An empty cell is not set; a cell of blanks reads as 0.
        if (cellText.isEmpty())
            return kNotSetByte;
        return int(vb::Val(cellText));
    }
    const QString text = vb::Trim(cellText);
    // From 2.40 the option of key 34 is always on.
    if (option.kind == Flag33 && dbVersion >= 240)
        return 1;
    if (text == vb::Trim(NotSetText()))
        return kNotSetByte;
    const int id = GetItemValue(itemSelect, text, false);
    switch (option.kind) {
    case OnOff: return id == option.base ? 0 : 1;
    case Flag33:
    case Flag34: return id != 0 ? 1 : 0;
    case Position: {
        const int position = id - option.base;
        if (position < 0 || position > 4)
            return std::nullopt;   // a text of no other row leaves the field not set
        return position;
    }
    default: {
        // A text the list does not hold is 255 less the base; a code no byte holds is not set.
        const int code = id - option.base;
        return code < 0 || code > 255 ? kNotSetByte : code;
    }
    }
}

QString NotSetText()
{
    return LoadTitleString(kNotSetTextId);
}

} // namespace sysopt

namespace {

using namespace sysopt;

constexpr int kLabelCol = 0;
constexpr int kValueCol = 1;
constexpr int kKeyCol = 2;
constexpr int kKey44NotSetText = 72;   // key 44 shows the text of code 2 when not set

// Row key k shows field k - 1.
int fieldOfKey(int key)
{
    return F860::option0 + (key - 1);
}

bool isNotSet(const QVariant& value)
{
    return value.isNull() || value.toInt() == kNotSetByte;
}

QString optionText(MmcContext& context, int key, const db::Recordset* record)
{
    const OptionRow option = RowOfKey(key);
    const int field = fieldOfKey(key);
    const QVariant value = record && field < record->fieldCount() ? record->field(field) : QVariant();
    if (option.kind == OptionKind::Number)
        return isNotSet(value) ? QString() : value.toString();
    if (!context.itemSelect)
        return QString();
    if (key == 44 && isNotSet(value))
        return GetItemText(*context.itemSelect, kKey44NotSetText);
    // A row beyond the options shows its field through base 0 and is never saved.
    if (option.kind == OptionKind::Unsaved)
        return isNotSet(value) ? GetItemText(*context.itemSelect, 0) : GetItemText(*context.itemSelect, value.toInt());
    if (isNotSet(value))
        return NotSetText();
    return GetItemText(*context.itemSelect, value.toInt() + option.base);
}

void fillOptions(MmcContext& context)
{
    GridModel& grid = context.grid();
    if (grid.cols() <= kKeyCol)
        return;
    const db::Recordset* record = FirstRecord(context.table());
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        grid.setTextMatrix(row, kKeyCol, QString::number(row));
        grid.setTextMatrix(row, kValueCol, optionText(context, row, record));
    }
    grid.setRowHeightMin(0);
    const int fields = context.table().fieldCount();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const QString label = vb::Trim(grid.textMatrix(row, kLabelCol));
        // An option the table of an older version has no field for is not shown either.
        if (label.isEmpty() || label == QLatin1String("Reserved") || fieldOfKey(row) >= fields)
            grid.setRowHeight(row, 0);
    }
    if (grid.rows() > grid.fixedRows()) {
        grid.select(grid.fixedRows(), kLabelCol, grid.rows() - 1, kLabelCol);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::LeftCenter));
        grid.setSort(int(SortOrder::GenericAscending));
    }
}

// The flags as the program reads them when a file is opened, for the values the save wrote.
void takeFlag(int key, int stored, std::vector<std::function<void()>>& flags)
{
    const bool on = stored != 0 && stored != kNotSetByte;
    switch (key) {
    case 6: flags.push_back([on] { gOptOn5 = on; }); break;
    // Not set reads as off, as at the file's opening: the numbers of the system speed dials
    // (MMC 705) start where they started before the save.
    case 26: flags.push_back([on] { gOptLimit25 = on ? 50 : 500; }); break;
    case 34: flags.push_back([on] { gOptOn33 = on || gDbVersion >= 240; }); break;
    case 35: flags.push_back([stored] { gOptOn34 = stored == kNotSetByte ? gDbVersion < 260 : stored == 1; }); break;
    case 40: flags.push_back([stored] { gOptOn39 = stored == 2; }); break;
    default: break;
    }
}

bool saveOptions(MmcContext& context)
{
    GridModel& grid = context.grid();
    if (!context.itemSelect || grid.cols() <= kKeyCol)
        return false;
    std::vector<std::function<void()>> flags;
    DeleteAllRecords(context);
    AddRecord(context.table(), [&](db::Recordset& record) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            bool ok = false;
            const int key = vb::Trim(grid.textMatrix(row, kKeyCol)).toInt(&ok);
            if (!ok)
                RefuseCell(CellName(grid, row, kLabelCol), LoadTitleString(kNoRowKeyText));
            const std::optional<int> stored =
                StoredOption(RowOfKey(key), grid.textMatrix(row, kValueCol), *context.itemSelect, gDbVersion);
            if (!stored || fieldOfKey(key) >= record.fieldCount())
                continue;   // not saved, or no field for it in the table of an older version
            try {
                record.setField(fieldOfKey(key), *stored);
            } catch (const std::exception&) {
                RefuseCell(CellName(grid, row, kValueCol),
                           LoadTitleString(kNotStorableText).arg(grid.textMatrix(row, kValueCol)));
            }
            takeFlag(key, *stored, flags);
        }
    });
    for (auto& flag : flags)
        RunWhenSaveCommits(std::move(flag));
    return true;
}

} // namespace

void RegisterSystemOptionSheet()
{
    RegisterMmc(860, {.fill = fillOptions, .save = saveOptions, .printLayout = OwnPrint(PrintOf860()), .rules = RulesOf860()});
}

} // namespace q40
