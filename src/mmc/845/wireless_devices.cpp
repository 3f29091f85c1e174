// MMC 847: the wireless devices, one record for the system. Data rows 0-2 are the interface
// cards ("YNT", their place "C1S5" in column 2), rows 3-26 the base stations "DRAS" 1-24 and rows
// 27-66 "DRAP" 1-40 (column 2: present or absent). Column 3 is a command: the save stores it and
// shows the list's first text again. The wireless mode decides the rows shown.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/value_errors.h"
#include "data/field_positions.h"
#include "mmc/845/group_845.h"
#include "mmc/845/wireless_mode.h"
#include "mmc/845/wireless_codecs.h"
#include "mmc/common/cell_refusal.h"
#include "mmcapi/mmc_registry.h"
#include "mmc/common/option_cells.h"
#include "sheet/sheet_window.h"

namespace q40 {

namespace {

namespace Text {
constexpr int None = 10000;
constexpr int NoCardPlace = 31402;
} // namespace Text

constexpr int kCards = 3;
constexpr int kFirstDras = 3;          // data rows
constexpr int kFirstDrap = 27;
constexpr int kDrapRows = 40;
constexpr int kShownInMode1 = 15;      // 3 cards, 12 base stations "DRAS"
constexpr int kPlaceCol = 2;
constexpr int kCommandCol = 3;
constexpr int kFirstCardCommandField = F847::card_command6;
constexpr int kStationFieldOffset = F847::station10 - kFirstDras; // data row k >= 3: field k + 7

QString kindOf(int k)
{
    return k < kFirstDras ? QStringLiteral("YNT") : k < kFirstDrap ? QStringLiteral("DRAS")
                                                                   : QStringLiteral("DRAP");
}

int numberOf(int k)
{
    return k < kFirstDras ? k + 1 : k < kFirstDrap ? k - 2
                                                   : k - 26;
}

bool rowShown(int k, int mode)
{
    if (k < kFirstDras)
        return true;
    if (mode == kWirelessModeSingle)
        return k < kShownInMode1;
    if (mode == kWirelessModeMulti)
        return k >= kFirstDrap && k < kFirstDrap + kDrapRows;
    return false;
}

QVariant fieldOf(const db::Recordset* record, int field)
{
    return record && field < record->fieldCount() ? record->field(field) : QVariant();
}

bool present(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    return !v.isNull() && ok && n != 0 && n != 255;
}

void fill847(MmcContext& context)
{
    GridModel& grid = context.grid();
    const db::Recordset* record = FirstRecord(context.table());
    const QString none = LoadTitleString(Text::None);
    const QString command = context.itemSelect ? GetItemText(*context.itemSelect, 0) : QString();
    const QString isPresent = context.itemSelect ? GetItemText(*context.itemSelect, 1) : QString();
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int k = row - grid.fixedRows();
        grid.setTextMatrix(row, 0, kindOf(k));
        grid.setTextMatrix(row, 1, QString::number(numberOf(k)));
        grid.setTextMatrix(row, kCommandCol, command);
        QString place = none;
        if (record && k < kCards)
            place = wireless::PlaceText(fieldOf(record, F847::card_cabinet0 + k), fieldOf(record, F847::card_slot3 + k), none);
        else if (record)
            place = present(fieldOf(record, k + kStationFieldOffset)) ? isPresent : none;
        grid.setTextMatrix(row, kPlaceCol, place);
    }
    grid.setRowHeightMin(0);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        if (!rowShown(row - grid.fixedRows(), gWirelessMode))
            grid.setRowHeight(row, 0);
    }
}

int commandOf(MmcContext& context, int row)
{
    return OptionCode(context, context.grid().textMatrix(row, kCommandCol).trimmed(), 0, 0);
}

bool save847(MmcContext& context)
{
    GridModel& grid = context.grid();
    const QString none = LoadTitleString(Text::None);
    DeleteAllRecords(context);
    AddRecord(context.table(), [&](db::Recordset& record) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            const int k = row - grid.fixedRows();
            if (k < kCards) {
                const QString text = grid.textMatrix(row, kPlaceCol);
                try {
                    const auto place = wireless::PlaceOfText(text, none);
                    record.setField(F847::card_cabinet0 + k, place[0]);
                    record.setField(F847::card_slot3 + k, place[1]);
                } catch (const ConversionError&) {
                    RefuseCell(CellName(grid, row, kPlaceCol), LoadTitleString(Text::NoCardPlace).arg(text.trimmed()));
                }
                record.setField(kFirstCardCommandField + k, commandOf(context, row));
            } else if (k + kStationFieldOffset < record.fieldCount()) {
                record.setField(k + kStationFieldOffset, commandOf(context, row));
            }
        }
    });
    // A command is given once: the cells show the list's first text again.
    const QString command = context.itemSelect ? GetItemText(*context.itemSelect, 0) : QString();
    for (int row = grid.fixedRows() + kFirstDras; row < grid.rows(); ++row)
        grid.setTextMatrix(row, kCommandCol, command);
    return true;
}

} // namespace

void RegisterWirelessDeviceSheet()
{
    // The selectors the layout draws are emptied and nothing is added: the sheet has no slices.
    RegisterMmc(847, {.fill = fill847,
                      .save = save847,
                      .layOut = [](SheetSurface&, int, int) {},
                      .groupChoice = GroupChoice::Setting,
                      .transfer = TransferOfWirelessItem(),
                      .buttonsOff = {SheetButton::Print},
                      // Without base stations (wireless mode 2) there are no devices to set.
                      .closedNow = [] {
                          if (const auto closed = ClosedWithoutWirelessOption())
                              return closed;
                          return gWirelessMode == kWirelessModeOff ? std::optional(std::pair{2327, 2328}) : std::nullopt; }});
}

} // namespace q40
