// MMC 821, 826 and 828: sheets whose rows depend on the cards of the card layout (table 806).
//   821: one row per card of kinds 18 and 48-51 in slots 0-5, with that card's option;
//   826: the entry list, shown only while a card that serves it is in slots 0-5;
//   828: one option per row, the rows of a cabinet shown while its slot 6 holds card 60 or 61.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/common/card_list.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include <algorithm>

namespace q40 {

namespace {

// ---- MMC 821
const std::vector<int> kCardsOf821 = {18, 48, 49, 50, 51};
// Fill and save use this same description, so column 2 is read back with the option base it was
// shown with.
const FieldCell kCardOption = {.at = 2, .field = F821::col2_code, .codec = FieldCodec::Option, .base = 0, .notSet = ShowsListText(0), .emptyStores = 0};

// The rows come from the cards, not from the stored records. A card without a record still gets a
// row, and a record whose card is no longer listed is not shown and is gone after the next save,
// which writes only the rows.
void fillCardOptions(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    grid.setRows(grid.fixedRows());
    for (const CardInSlot& card : CardsOfKinds(kCardsOf821)) {
        // The row count before the growth is the index of the new last row: with one heading row
        // the first card lands in row 1.
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, ShownCabinetOrSlot(card.cabinet));
        grid.setTextMatrix(row, 1, ShownCabinetOrSlot(card.slot));
        table.findFirst(db::Criteria::eq(QStringLiteral("cabinet_no"), card.cabinet) && db::Criteria::eq(QStringLiteral("slot_no"), card.slot));
        // After a failed search the table stands on no record for this card, so a null record is
        // passed and the cell shows its not-set text.
        FillRowCells(context, row, table.noMatch() ? nullptr : &table, {kCardOption});
    }
}

// An emptied cabinet or slot stores -1.
int cabinetOrSlotOf(const GridModel& grid, int row, int col)
{
    // The empty text is caught before the conversion, so that an emptied cell stays distinct from
    // cabinet or slot 0, which is shown as 1.
    const QString text = vb::Trim(grid.textMatrix(row, col));
    return text.isEmpty() ? -1 : StoredCabinetOrSlot(text);
}

// The table is rebuilt from the rows, so cabinet and slot must be read back from columns 0 and 1;
// no other link to the card is kept.
bool saveCardOptions(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteAllRecords(context);
    for (int row = 1; row < grid.rows(); ++row) {
        AddRecord(context.table(), [&](db::Recordset& record) {
            record.setField(F821::cabinet_no, cabinetOrSlotOf(grid, row, 0));
            record.setField(F821::slot_no, cabinetOrSlotOf(grid, row, 1));
            StoreRowCells(context, row, record, {kCardOption});
        });
    }
    return true;
}

// ---- MMC 826
constexpr int kNoneText = 5;   // the list's entry for "none"
// Used only to propose a position for entries without a record. Stored entries show their own two
// numbers.
constexpr int kEntriesPerCabinet = 3;

// Cards 13, 69 and 47 count in every country. Country 1 adds 48 and 49, any other adds 50 and 51,
// so a lone card 48 opens the sheet only in country 1.
std::vector<int> cardsServing826()
{
    std::vector<int> cards = {13, 69, 47};
    if (gCountryId == 1)
        cards.insert(cards.end(), {48, 49});
    else
        cards.insert(cards.end(), {50, 51});
    return cards;
}

void fillCardEntries(MmcContext& context)
{
    GridModel& grid = context.grid();
    // With no serving card the sheet is cut back to its heading rows, and the records are not read
    // at all.
    if (CardsOfKinds(cardsServing826()).empty()) {
        grid.setRows(grid.fixedRows());
        return;
    }
    db::Recordset& table = context.table();
    const QString none = GetItemText(*context.itemSelect, kNoneText);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int entry = row - 1;
        grid.setTextMatrix(row, 0, QString::number(row));
        const db::Recordset* record = KeyedRecord(table, QStringLiteral("entry_no"), entry);
        if (!record) {
            // The proposal fills each cabinet with three entries in turn. Row 6 is entry 5: 5 / 3
            // + 1 gives cabinet 2 and 5 % 3 + 1 gives slot 3.
            grid.setTextMatrix(row, 1, QString::number(entry / kEntriesPerCabinet + 1));
            grid.setTextMatrix(row, 2, QString::number(entry % kEntriesPerCabinet + 1));
            continue;
        }
        const QVariant first = record->field(F826::col1_number);
        const QVariant second = record->field(F826::col2_number);
        // One unset half is enough to show both as none, which keeps the pair alike as rule826
        // does during editing. Saving such a row then stores 255 in both fields.
        if (IsByteNotSet(first) || IsByteNotSet(second)) {
            grid.setTextMatrix(row, 1, none);
            grid.setTextMatrix(row, 2, none);
        } else {
            grid.setTextMatrix(row, 1, QString::number(first.toInt() + 1));
            grid.setTextMatrix(row, 2, QString::number(second.toInt() + 1));
        }
    }
}

// A number shown counted from 1; empty or "none" stores 255.
int storedCountOf(MmcContext& context, int row, int col)
{
    const QString text = vb::Trim(context.grid().textMatrix(row, col));
    if (text.isEmpty() || text == GetItemText(*context.itemSelect, kNoneText))
        return kOptionNotSet;
    // Stored values run from 0 to 254, because 255 is the mark for not set. So 1 stores 0 and 255
    // stores 254, while 0, 256 and text without a leading number are refused.
    const double n = vb::Val(text) - 1;
    if (n < 0 || n >= kOptionNotSet)
        RefuseCell(CellName(context.grid(), row, col), LoadTitleString(31101).arg(text));
    return int(n);
}

bool saveCardEntries(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteAllRecords(context);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        AddRecord(context.table(), [&](db::Recordset& record) {
            // The entry number is the row less 1, the same reckoning as in the fill; both must
            // change together or the entries shift.
            record.setField(F826::entry_no, row - 1);
            record.setField(F826::col1_number, storedCountOf(context, row, 1));
            record.setField(F826::col2_number, storedCountOf(context, row, 2));
        });
    }
    return true;
}

// ---- MMC 828
constexpr int kChoiceCol = 3;
constexpr int kShownHeight = 350;
constexpr int kModemSlot = 6;

// Only the first record found for the slot is judged. An empty result is tested first, because
// there is no card field to read then.
bool modemCardIn(int cabinet)
{
    auto cards = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 806 WHERE slot_no = ? AND cabinet_no = ?"),
                                          {kModemSlot, cabinet});
    if (cards->eof())
        return false;
    const int card = cards->field(QStringLiteral("card_id")).toInt();
    return card == 60 || card == 61;
}

// Every row gets its text before any is hidden, because the save reads all rows below the
// headings, hidden ones included.
void fillCardChoice(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        // Each row has its own field: the first row below the headings uses choice0, the next the
        // field after it. The save reckons the same way.
        const FieldCell cell = {.at = kChoiceCol, .field = F828::choice0 + (row - grid.fixedRows()), .codec = FieldCodec::Option, .base = 0, .notSet = ShowsListText(0)};
        FillRowCells(context, row, record, {cell});
    }
    // A minimum row height above 0 would keep the rows visible, so it is cleared before they are
    // set to height 0.
    grid.setRowHeightMin(0);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setRowHeight(row, 0);
    bool shown = false;
    for (int cabinet = 0; cabinet <= 1; ++cabinet) {
        // Cabinet 0 opens row 2 and cabinet 1 opens row 4. The other rows stay at height 0.
        const int row = 2 * cabinet + 2;
        if (row < grid.rows() && modemCardIn(cabinet)) {
            grid.setRowHeight(row, kShownHeight);
            shown = true;
        }
    }
    // With every row fixed no cell is left to edit. The save then counts no shown rows and puts
    // all the old fields back.
    if (!shown)
        grid.setFixedRows(grid.rows());
}

// The record is written anew from the sheet's rows; the fields no row shows (MMC 436 reads
// them) keep what they held.
bool saveCardChoice(MmcContext& context)
{
    GridModel& grid = context.grid();
    // The old values are copied out before the delete, since the record they come from does not
    // outlive it.
    std::vector<QVariant> kept;
    if (const db::Recordset* old = FirstRecord(context.table())) {
        for (int field = 0; field < old->fieldCount(); ++field)
            kept.push_back(old->field(field));
    }
    DeleteAllRecords(context);
    AddRecord(context.table(), [&](db::Recordset& record) {
        const int shown = grid.rows() - grid.fixedRows();
        // Copying starts at the field position equal to the number of rows: with 4 rows, position
        // 4 is the first one kept. The second bound stops the copy at the end of the new record.
        for (int field = std::max(shown, 0); field < int(kept.size()) && field < record.fieldCount(); ++field)
            record.setField(field, kept[size_t(field)]);
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            record.setField(F828::choice0 + (row - grid.fixedRows()), OptionCode(context, grid.textMatrix(row, kChoiceCol), 0));
    });
    return true;
}

} // namespace

void RegisterCardSheets()
{
    RegisterMmc(821, {fillCardOptions, saveCardOptions});
    RegisterMmc(826, {.fill = fillCardEntries, .save = saveCardEntries, .rules = RulesOf826()});
    RegisterMmc(828, {fillCardChoice, saveCardChoice});
}

} // namespace q40
