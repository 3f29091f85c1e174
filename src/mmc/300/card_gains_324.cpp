// MMC 324: one column per gain card (the columns are laid out by CheckDeviceOfMmc, cabinet and
// slot shown from 1 in rows 0 and 1), one record per card keyed by lpno and slot. Row 2 holds
// the card's option (text base 0); rows 3 + 2k and 4 + 2k the value and the mode (text base
// 10) of port k.
#include "core/applicability.h"
#include "core/conversions.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/300/cells_300.h"
#include "mmc/300/group_300.h"
#include "mmc/common/card_list.h"
#include "core/lang.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/keyed_record.h"
#include "mmc/common/option_cells.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "rules/mmc_rules.h"
#include "sheet/port_rows.h"
#include "sheet/sheet_dispatch.h"

namespace q40 {

namespace {

constexpr int kCardRow = 2;
constexpr int kPorts = 16;
constexpr int kModeBase = 10;

int valueRow(int port) { return 3 + 2 * port; }
int modeRow(int port) { return 4 + 2 * port; }
int indexField(int port) { return F324::index0 + (F324::index1 - F324::index0) * port; }
int modeField(int port) { return F324::option0 + (F324::index1 - F324::index0) * port; }
int valueField(int port) { return F324::value0 + (F324::index1 - F324::index0) * port; }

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

// The value of a port: 0 to 65535, read unsigned; -1 (65535) and Null show an empty cell.
QString valueText(const QVariant& stored)
{
    if (stored.isNull() || stored.toInt() == -1)
        return {};
    return QString::number(ToUnsigned16(stored.toInt()));
}

void fill324(MmcContext& context)
{
    LayOutPortRows(context);
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        db::Recordset* record = findCard(table, grid, col) ? &table : nullptr;
        grid.setTextMatrix(kCardRow, col, OptionText(context, record ? record->field(F324::card_option) : QVariant(), 0));
        for (int k = 0; k < kPorts && modeRow(k) < grid.rows(); ++k) {
            grid.setTextMatrix(valueRow(k), col, record ? valueText(record->field(valueField(k))) : QString());
            grid.setTextMatrix(modeRow(k), col,
                               OptionText(context, record ? record->field(modeField(k)) : QVariant(), kModeBase));
        }
    }
}

// "Cabinet 1, Slot 3" and the port's row label, as the user sees the cell.
QString cellName(const GridModel& grid, int row, int col)
{
    const auto trimmed = [&grid](int r, int c) { return vb::Trim(grid.textMatrix(r, c)); };
    const QString card = trimmed(0, 0) + QLatin1Char(' ') + trimmed(0, col) + QStringLiteral(", ") + trimmed(1, 0)
                         + QLatin1Char(' ') + trimmed(1, col);
    return LoadTitleString(CellRefusalText::CellOfRow).arg(trimmed(row, 0) + QLatin1Char(' ') + trimmed(row, 1), card);
}

// An emptied card option or mode stores 0, an emptied value -1; a value outside 0 to 65535
// refuses the save. Cards without a column keep their records.
bool save324(MmcContext& context)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        WriteKeyedRecord(table, cardKeys(grid, col), [&](db::Recordset& record) {
            record.setField(F324::card_option, OptionCode(context, grid.textMatrix(kCardRow, col), 0, 0));
            for (int k = 0; k < kPorts && modeRow(k) < grid.rows(); ++k) {
                const QString value = vb::Trim(grid.textMatrix(valueRow(k), col));
                record.setField(valueField(k),
                                value.isEmpty() ? -1 : UnsignedWordOrRefuse(LeadingNumber(value), cellName(grid, valueRow(k), col)));
                record.setField(modeField(k), OptionCode(context, grid.textMatrix(modeRow(k), col), kModeBase, 0));
                record.setField(indexField(k), k);
            }
        });
    }
    return true;
}

// ---- Editing rules: the card option and the port modes are chosen from their lists; the
// values are the system's and are not edited.
bool isListRow(int row)
{
    return row >= kCardRow && row <= modeRow(kPorts - 1) && row % 2 == 0;
}

void editable324(MmcEditability& call)
{
    call.grid.setEditable(isListRow(call.row) ? int(EditMode::KeyboardMouse) : int(EditMode::None));
}

void valueList324(MmcValueList& call)
{
    if (!isListRow(call.row))
        return;
    const auto text = [&call](int id) { return GetItemText(call.valueList, id); };
    QStringList items;
    if (call.row == kCardRow) {
        items << text(0) << text(1);
    } else {
        for (int id = kModeBase; id <= kModeBase + 8; ++id)
            items << text(id);
    }
    call.grid.setComboList(items.join(QLatin1Char('|')));
}

// One column per card of the kinds 59 and 72 in the first six slots, when the line type has
// ports at all.
void listCardColumns(GridModel& grid, db::Recordset& ports, int)
{
    if (ports.eof())
        return;
    auto cards = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 806 WHERE slot_no < 6 ORDER BY cabinet_no,slot_no"));
    for (; !cards->eof(); cards->moveNext()) {
        const int card = cards->field(QStringLiteral("card_id")).toInt();
        if (card != 59 && card != 72)
            continue;
        AppendPortColumn(grid, QString::number(cards->field(QStringLiteral("cabinet_no")).toInt() + 1),
                         QString::number(cards->field(QStringLiteral("slot_no")).toInt() + 1));
    }
}

} // namespace

void RegisterCardGains_324()
{
    RegisterMmc(324, {.fill = fill324,
                      .save = save324,
                      .listPorts = listCardColumns,
                      .portColumns = true,
                      .isEmpty = [](SheetSurface& sheet) { return !HasScrollableCols(sheet); },
                      .rules = {
                          .editability = editable324,
                          .valueList = valueList324,
                          .listWithoutDigitFrom = 0,
                          .withoutDigit = true,
                      }});
}

} // namespace q40
