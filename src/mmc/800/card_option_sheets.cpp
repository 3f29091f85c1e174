// MMC 808, two options per line card of kind 48 or 50, and MMC 810, a selection on one of three
// levels: the whole system (page 0), each cabinet (page 1) or each card (page 2).
#include "core/applicability.h"
#include "core/globals.h"
#include "core/card_lookup.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/800/group_800.h"
#include "mmc/800/texts_800.h"
#include "mmcapi/mmc_registry.h"
#include "platform/vb/runtime.h"
#include "rules/rule_text.h"
#include "sheet/card_slots.h"
#include "sheet/exception_lists.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {

constexpr int kCabinetCol = 0;
constexpr int kSlotCol = 1;
constexpr int kCardCol = 2;
constexpr int kChoiceCol = 3;
// Marks an option of 808 as not set, and fills the cabinet or slot number of an 810 record whose
// level has none.
constexpr int kNotSet = 255;
// The second option's choices start at code 10 of the shared choice list, while the table stores
// them from 0. Fill adds this base and save takes it off again.
constexpr int kSecondOptionBase = 10;

// Reads back the cabinet and slot numbers that the fills wrote. Cells count from 1 and the tables
// from 0, so callers subtract 1.
int numberIn(const GridModel& grid, int row, int col)
{
    return int(rules::LeadingNumber(grid.textMatrix(row, col)));
}

// Finds the record of one card in 808 or 810. Both arguments are the zero-based numbers as table
// 806 stores them, not the numbers shown in the cells.
db::Criteria cardPlace(const QVariant& cabinet, const QVariant& slot)
{
    return db::Criteria::eq(QStringLiteral("cabinet_no"), cabinet) && db::Criteria::eq(QStringLiteral("slot_no"), slot);
}

// The rows come from the card map table 806, and 808 only supplies their options. A card without
// an 808 record still gets a row, with the default texts; an 808 record without a matching card
// gets none, and the next save drops it.
void fillLineCardOptions(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& options = context.table();
    // This reads the saved card map, so card edits still held in gCardMap don't show here. The
    // slot limit matters because saveCardMap also stores module bytes in card_id, under slot
    // numbers from kPhysicalSlots up.
    auto cards = gDbConfig->openRecordset(
        QStringLiteral("SELECT * FROM 806 WHERE slot_no < 6 and (card_id = 48 or card_id = 50)"));
    grid.setRows(grid.fixedRows());
    for (; !cards->eof(); cards->moveNext()) {
        const int row = grid.rows();
        grid.setRows(row + 1);
        const QVariant cabinet = cards->field(QStringLiteral("cabinet_no"));
        const QVariant slot = cards->field(QStringLiteral("slot_no"));
        grid.setTextMatrix(row, kCabinetCol, QString::number(cabinet.toInt() + 1));
        grid.setTextMatrix(row, kSlotCol, QString::number(slot.toInt() + 1));
        options.findFirst(cardPlace(cabinet, slot));
        // 2 and 3 are both the field positions in the record and the grid columns, so the two
        // layouts must stay in step.
        for (const int field : {2, 3}) {
            const QVariant value = options.noMatch() ? QVariant() : options.field(field);
            // Without a record the value is an empty QVariant, which also counts as null, so a
            // missing record and an unset field take the same path.
            const bool notSet = value.isNull() || value.toInt() == kNotSet;
            // A stored 1 shows choice 1 in column 2, but choice 1 + 10 * (3 - 2) = 11 in column 3.
            grid.setTextMatrix(row, field,
                               notSet ? GetItemText(*context.itemDefault, field)
                                      : GetItemText(*context.itemSelect, value.toInt() + kSecondOptionBase * (field - 2)));
        }
    }
}

// Rebuilds 808 from the rows on the sheet. Cabinet and slot are read from the cells, so the order
// of the rows doesn't matter.
bool saveLineCardOptions(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& options = context.table();
    gDbConfig->execute(QStringLiteral("DELETE * FROM 808"));
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        options.addNew();
        options.setField(F808::cabinet_no, numberIn(grid, row, kCabinetCol) - 1);
        options.setField(F808::slot_no, numberIn(grid, row, kSlotCol) - 1);
        for (const int field : {2, 3}) {
            const QString text = vb::Trim(grid.textMatrix(row, field));
            // Reverses the shift of the fill: choice 11 in column 3 is stored as 11 - 10 = 1. A
            // blank cell stores 0, not 255, so it comes back as the first choice of its option and
            // not as the default text.
            options.setField(field, text.isEmpty() ? 0
                                                   : GetItemValue(*context.itemSelect, text, false)
                                                         - kSecondOptionBase * (field - 2));
        }
        options.update();
    }
    return true;
}

// The values are those of context.group, by which both fill and save pick the page.
enum Page810 { SystemPage = 0,
               CabinetPage = 1,
               CardPage = 2 };
// The type of an 810 record also tells its level. The system page has no name here for its type 1,
// because it stores the choice code itself as the type.
enum Type810 { NotSelected = 0,
               CabinetSelected = 2,
               CardSelected = 3 };
constexpr int kCardPageSlotWidth = 1500;
constexpr int kCardPageNameWidth = 2000;

// Each page looks only for records of its own level, so after a save from one page the other two
// show choice 0.
void fillCardSelection(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& selection = context.table();
    const auto choice = [&](int code) { return GetItemText(*context.itemSelect, code); };
    switch (context.group) {
    case SystemPage: {
        grid.setTextMatrix(0, kCabinetCol, LoadTitleString(texts800::SystemPage));
        grid.setRows(2);
        grid.setTextMatrix(1, kCabinetCol, LoadTitleString(texts800::AllCards));
        // Zero width hides the slot and card columns on this page and the cabinet page; the card
        // page has to set their widths again.
        grid.setColWidth(kSlotCol, 0);
        grid.setColWidth(kCardCol, 0);
        // Type 0 is also what the other pages write for an unselected cabinet or card. Finding
        // such a record here does no harm, as it shows choice 0 just like no record.
        selection.findFirst(QStringLiteral("type = 0 or type = 1 "));
        grid.setTextMatrix(1, kChoiceCol, choice(selection.noMatch() ? 0 : selection.field(F810::type).toInt()));
        break;
    }
    case CabinetPage:
        grid.setTextMatrix(0, kCabinetCol, LoadTitleString(texts800::CabinetHeader));
        grid.setColWidth(kSlotCol, 0);
        grid.setColWidth(kCardCol, 0);
        grid.setRows(3);
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            grid.setTextMatrix(row, kCabinetCol, QString::number(row));
            // Row 1 stands for cabinet 0 and row 2 for cabinet 1. An unselected cabinet is stored
            // with type 0, so it isn't found and shows choice 0.
            selection.findFirst(db::Criteria::eq(QStringLiteral("type"), int(CabinetSelected))
                                && db::Criteria::eq(QStringLiteral("cabinet_no"), row - 1));
            grid.setTextMatrix(row, kChoiceCol, choice(selection.noMatch() ? 0 : 1));
        }
        break;
    case CardPage: {
        grid.setTextMatrix(0, kCabinetCol, LoadTitleString(texts800::CabinetHeader));
        grid.setColWidth(kSlotCol, kCardPageSlotWidth);
        grid.setColWidth(kCardCol, kCardPageNameWidth);
        grid.setRows(grid.fixedRows());
        auto cards = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 806 WHERE slot_no < 6 ORDER BY cabinet_no,slot_no"));
        for (; !cards->eof(); cards->moveNext()) {
            const QVariant card = cards->field(QStringLiteral("card_id"));
            // Empty slots get no row, which is why rows are added one at a time instead of being
            // counted beforehand.
            if (card.isNull() || card.toInt() == kNoCard)
                continue;
            const int row = grid.rows();
            grid.setRows(row + 1);
            const QVariant cabinet = cards->field(QStringLiteral("cabinet_no"));
            const QVariant slot = cards->field(QStringLiteral("slot_no"));
            grid.setTextMatrix(row, kCabinetCol, QString::number(cabinet.toInt() + 1));
            grid.setTextMatrix(row, kSlotCol, QString::number(slot.toInt() + 1));
            grid.setTextMatrix(row, kCardCol, GetCardName(card.toInt()));
            selection.findFirst(cardPlace(cabinet, slot));
            // An unselected card has a record at the same place with type 0, so finding the place
            // isn't enough and the type must be checked too.
            grid.setTextMatrix(row, kChoiceCol,
                               choice(!selection.noMatch() && selection.field(F810::type).toInt() == CardSelected ? 1 : 0));
        }
        break;
    }
    default:
        break;
    }
}

// Saving any page replaces the whole table by the records of that page.
bool saveCardSelection(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& selection = context.table();
    gDbConfig->execute(QStringLiteral("DELETE * FROM 810"));
    const auto add = [&](int type, int cabinet, int slot) {
        selection.addNew();
        selection.setField(F810::type, type);
        selection.setField(F810::cabinet_no, cabinet);
        selection.setField(F810::slot_no, slot);
        selection.update();
    };
    const auto chosen = [&](int row) {
        return GetItemValue(*context.itemSelect, vb::Trim(grid.textMatrix(row, kChoiceCol)), false);
    };
    switch (context.group) {
    case SystemPage:
        // The choice code goes in directly as the type, and 255 stands for both cabinet and slot.
        add(chosen(1), kNotSet, kNotSet);
        break;
    case CabinetPage:
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            add(chosen(row) == 1 ? CabinetSelected : NotSelected, numberIn(grid, row, kCabinetCol) - 1, kNotSet);
        break;
    case CardPage:
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            // Rows of zero height are left out of the table; the next fill finds no record for
            // their cards and shows choice 0.
            if (grid.rowHeight(row) > 0)
                add(chosen(row) == 1 ? CardSelected : NotSelected, numberIn(grid, row, kCabinetCol) - 1,
                    numberIn(grid, row, kSlotCol) - 1);
        }
        break;
    default:
        break;
    }
    return true;
}

} // namespace

void RegisterCardOptionSheets()
{
    RegisterMmc(808, {fillLineCardOptions, saveLineCardOptions});
    RegisterMmc(810, {.fill = fillCardSelection,
                      .save = saveCardSelection,
                      .layOut = TextEntries(8725, 8727),
                      .buttonsOff = {SheetButton::Print}});
}

} // namespace q40
