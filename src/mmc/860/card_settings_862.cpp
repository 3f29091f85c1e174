// MMC 862: one column per card of kinds 0, 23, 58 and 109 in slots 0-5 (cabinet and slot shown
// from 1 in rows 0 and 1), one record per card keyed by lpno and slot. Row 2 holds the card's
// option (base 0; hidden off-line, saved all the same); rows 3 + 2k and 4 + 2k the station and
// the option (base 10) of entry k. Cards without a column keep their records.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/860/group_860.h"
#include "mmc/common/card_list.h"
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "mmc/common/sheet_cells.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

namespace {

constexpr int kCardRow = 2;
constexpr int kEntries = 16;
constexpr int kEntryBase = 10;

int stationRow(int k) { return 3 + 2 * k; }
int optionRow(int k) { return 4 + 2 * k; }
int indexField(int k) { return 4 + 3 * k; }
int optionField(int k) { return 5 + 3 * k; }
int portField(int k) { return 6 + 3 * k; }

// The card of a column: its cabinet and slot as stored.
RecordKeys cardKeys(const GridModel& grid, int col)
{
    return {{QStringLiteral("lpno"), StoredCabinetOrSlot(grid.textMatrix(0, col))},
            {QStringLiteral("slot"), StoredCabinetOrSlot(grid.textMatrix(1, col))}};
}

bool findCard(db::Recordset& table, const GridModel& grid, int col)
{
    return FindKeyedRecord(table, cardKeys(grid, col));
}

// A port field of 255 shows empty, as Null does: no station is kept at that port number.
QString stationText(const QVariant& stored, int tenant)
{
    if (stored.isNull() || stored.toInt() == 255)
        return {};
    return StationCellText(stored, tenant);
}

void fill862(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setCols(grid.fixedCols());
    for (const CardInSlot& card : CardsOfKinds({0, 23, 58, 109})) {
        const int col = grid.cols();
        grid.setCols(col + 1);
        grid.setTextMatrix(0, col, ShownCabinetOrSlot(card.cabinet));
        grid.setTextMatrix(1, col, ShownCabinetOrSlot(card.slot));
    }
    db::Recordset& table = context.table();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        db::Recordset* record = findCard(table, grid, col) ? &table : nullptr;
        grid.setTextMatrix(kCardRow, col, OptionText(context, record ? record->field(F862::card_option) : QVariant(), 0));
        for (int k = 0; k < kEntries && optionRow(k) < grid.rows(); ++k) {
            grid.setTextMatrix(stationRow(k), col,
                               record ? stationText(record->field(portField(k)), context.tenant) : QString());
            grid.setTextMatrix(optionRow(k), col,
                               OptionText(context, record ? record->field(optionField(k)) : QVariant(), kEntryBase));
        }
    }
    if (!gOnLine) {
        grid.setRowHeightMin(0);
        if (kCardRow < grid.rows())
            grid.setRowHeight(kCardRow, 0);
    }
    if (grid.cols() > grid.fixedCols()) {
        grid.select(0, 0, grid.rows() - 1, grid.cols() - 1);
        grid.setFillStyle(int(FillStyle::Repeat));
        grid.setCellAlignment(int(Alignment::CenterCenter));
    }
}

// Emptied options store 0, emptied stations (and numbers no port carries) -1.
bool save862(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        WriteKeyedRecord(table, cardKeys(grid, col), [&](db::Recordset& record) {
            record.setField(F862::card_option, OptionCode(context, grid.textMatrix(kCardRow, col), 0, 0));
            for (int k = 0; k < kEntries && optionRow(k) < grid.rows(); ++k) {
                record.setField(portField(k), StationCellPort(grid.textMatrix(stationRow(k), col), context.tenant));
                record.setField(optionField(k), OptionCode(context, grid.textMatrix(optionRow(k), col), kEntryBase, 0));
                record.setField(indexField(k), k);
            }
        });
    }
    return true;
}

} // namespace

void RegisterCardSettingsSheet()
{
    RegisterMmc(862, {.fill = fill862,
                      .save = save862,
                      .isEmpty = [](SheetSurface& sheet) { return !HasScrollableCols(sheet); },
                      .printsNoLines = "the card settings print as the header and footer alone",
                      .rules = RulesOf862()});
}

} // namespace q40
