// MMC 424, 429 and 431: one row per card (cabinet and slot shown from 1, the card's name, one
// option), each table rewritten as a whole at every save.
#include "core/card_lookup.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/400/group_400.h"
#include "mmc/400/trunk_cells.h"
#include "mmc/common/card_list.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {

constexpr int kCabinetColumn = 0;
constexpr int kSlotColumn = 1;
constexpr int kCardNameColumn = 2;
constexpr int kOptionColumn = 3;
constexpr int kOptionField = F429::coding;
static_assert(kOptionField == F431::clock);
// The three card tables keep the card's place in fields 0 and 1.
static_assert(F424::slot_no == F429::slot_no && F424::slot_no == F431::slot_no);
// MMC 424: a listed card shows text 1, the text its save keeps; any other text drops the card.
constexpr int kListedText = 1;

std::vector<int> digitalTrunkCards()
{
    if (gCountryId == 1)
        return {47, 48, 49};
    return {47, 50, 51};
}

int appendCardRow(GridModel& grid, int cabinet, int slot, const QString& cardName)
{
    const int row = grid.rows();
    grid.setRows(row + 1);
    grid.setTextMatrix(row, kCabinetColumn, ShownCabinetOrSlot(cabinet));
    grid.setTextMatrix(row, kSlotColumn, ShownCabinetOrSlot(slot));
    grid.setTextMatrix(row, kCardNameColumn, cardName);
    return row;
}

bool findCard(db::Recordset& records, int cabinet, int slot)
{
    records.findFirst(QStringLiteral("cabinet_no = ? and slot_no = ?"), {cabinet, slot});
    return !records.noMatch();
}

void deleteAll(int mmc)
{
    gDbConfig->execute(QStringLiteral("DELETE * FROM %1").arg(mmc));
}

void addCardRecord(db::Recordset& table, const GridModel& grid, int row)
{
    table.addNew();
    table.setField(F424::cabinet_no, StoredCabinetOrSlot(grid.textMatrix(row, kCabinetColumn)));
    table.setField(F424::slot_no, StoredCabinetOrSlot(grid.textMatrix(row, kSlotColumn)));
}

// ---- MMC 429 and 431: the digital trunk cards of the country, each with its option (text 0
// when it has no record or the option is not set).

void fillCardOptions(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    db::Recordset& table = context.table();
    for (const CardInSlot& card : CardsOfKinds(digitalTrunkCards())) {
        const int row = appendCardRow(grid, card.cabinet, card.slot, GetCardName(card.cardId));
        const QVariant option = findCard(table, card.cabinet, card.slot) ? table.field(kOptionField) : QVariant();
        grid.setTextMatrix(row, kOptionColumn, ListText(context, IsByteNotSet(option) ? 0 : option.toInt()));
    }
}

// Every row is written, whatever its option; a text the list does not hold stores 255.
bool saveCardOptions(MmcContext& context)
{
    deleteAll(context.mmc);
    GridModel& grid = context.grid();
    auto table = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1").arg(context.mmc));
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        addCardRecord(*table, grid, row);
        table->setField(kOptionField, CodeOfListText(context, vb::Trim(grid.textMatrix(row, kOptionColumn))));
        table->update();
    }
    return true;
}

// ---- MMC 424: the cards its table holds, in the table's order; a card no longer in the layout
// (or in a slot from 6 on) is listed with an empty name.

void fillCardList(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    auto cards = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 806 WHERE slot_no < %1").arg(kCardSheetSlots));
    const QString listed = ListText(context, kListedText);
    for (db::Recordset& table = context.table(); !table.eof(); table.moveNext()) {
        const int cabinet = table.field(F424::cabinet_no).toInt();
        const int slot = table.field(F424::slot_no).toInt();
        const QString name = findCard(*cards, cabinet, slot) ? GetCardName(cards->field(QStringLiteral("card_id")).toInt()) : QString();
        const int row = appendCardRow(grid, cabinet, slot, name);
        grid.setTextMatrix(row, kOptionColumn, listed);
    }
}

bool saveCardList(MmcContext& context)
{
    deleteAll(context.mmc);
    GridModel& grid = context.grid();
    const QString listed = vb::Trim(ListText(context, kListedText));
    auto table = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 424"));
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (vb::Trim(grid.textMatrix(row, kOptionColumn)) != listed)
            continue;
        addCardRecord(*table, grid, row);
        table->update();
    }
    return true;
}

} // namespace

void RegisterTrunkCardSheets()
{
    RegisterMmc(424, {.fill = fillCardList, .save = saveCardList, .buttonsOff = {SheetButton::Print}});
    RegisterMmc(429, MmcProcs{fillCardOptions, saveCardOptions});
    RegisterMmc(431, MmcProcs{fillCardOptions, saveCardOptions});
}

} // namespace q40
