// MMC 831: the network settings of every card of kinds 64, 78 and 93 in slots 0-5, one card a
// row (cabinet and slot shown from 1): three addresses, the LAN speed, the card's version, the
// address mode, a server address, a port and, from V2.62, the codec that only card 64 has.
#include "core/globals.h"
#include "data/field_positions.h"
#include "mmc/820/group_820.h"
#include "mmc/820/net_cells_830.h"
#include "mmc/common/card_list.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/field_cells.h"
#include "mmcapi/mmc_registry.h"
#include "core/lang.h"
#include "platform/db/criteria.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

const std::vector<int> kNetworkCards = {64, 78, 93};
constexpr int kModuleCard = 64;   // the only card with a codec (column 10)
constexpr int kVersionCol = 6;
constexpr int kVersionField = F831::col6_version;
constexpr int kPortCol = 9;
constexpr int kCodecCol = 10;
constexpr int kCodecFrom = 262;
constexpr VbColor kNoSettingColor = 0xC0C0C0;   // light grey: the card has no such setting
constexpr int kNoVersionText = 31201;           // "%1" is no version: V, the major number, a dot and the minor digit.

const std::vector<FieldCell>& cardCells()
{
    static const std::vector<FieldCell> cells = {
        {.at = 2, .field = F831::col2_addr1, .codec = FieldCodec::Address},
        {.at = 3, .field = F831::col3_addr1, .codec = FieldCodec::Address},
        {.at = 4, .field = F831::col4_addr1, .codec = FieldCodec::Address},
        {.at = 5, .field = F831::col5_code, .codec = FieldCodec::Option, .base = 0, .notSet = ShowsListText(0), .emptyStores = 0},
        {.at = 7, .field = F831::col7_code, .codec = FieldCodec::Option, .base = 10, .notSet = ShowsListText(10), .emptyStores = 0},
        {.at = 8, .field = F831::col8_addr1, .codec = FieldCodec::Address},
        {.at = kPortCol, .field = F831::col9_high, .codec = FieldCodec::Pair, .notSet = ShowsDefaultText(9)},
    };
    return cells;
}

const FieldCell kCodecCell = {.at = kCodecCol, .field = F831::col10_code, .codec = FieldCodec::Option, .base = 20, .notSet = ShowsListText(20), .emptyStores = 0, .minVersion = kCodecFrom};

// "V" major "." minor, both in decimal; not set (Null or 255) shows nothing.
QString versionText(const QVariant& stored)
{
    const auto v = net830::ByteOf(stored);
    if (!v || *v == 255)
        return {};
    return QStringLiteral("V%1.%2").arg(*v >> 4).arg(*v & 0x0F);
}

void fillCardRow(MmcContext& context, int row, const CardInSlot& card)
{
    GridModel& grid = context.grid();
    db::Recordset& table = context.table();
    table.findFirst(db::Criteria::eq(QStringLiteral("cabinet_no"), card.cabinet) && db::Criteria::eq(QStringLiteral("slot_no"), card.slot));
    const db::Recordset* record = table.noMatch() ? nullptr : &table;
    FillRowCells(context, row, record, cardCells());
    grid.setTextMatrix(row, kVersionCol, record ? versionText(record->field(kVersionField)) : QString());
    if (!record)
        grid.setTextMatrix(row, kPortCol, QStringLiteral("0"));
    if (gDbVersion >= kCodecFrom && kCodecCol < grid.cols()) {
        if (card.cardId == kModuleCard) {
            FillRowCells(context, row, record, {kCodecCell});
        } else {
            grid.setTextMatrix(row, kCodecCol, QString());
            grid.setCellBackColor(row, kCodecCol, row, kCodecCol, kNoSettingColor);
        }
    }
}

void fillCardNetwork(MmcContext& context)
{
    GridModel& grid = context.grid();
    grid.setRows(grid.fixedRows());
    for (const CardInSlot& card : CardsOfKinds(kNetworkCards)) {
        const int row = grid.rows();
        grid.setRows(row + 1);
        grid.setTextMatrix(row, 0, ShownCabinetOrSlot(card.cabinet));
        grid.setTextMatrix(row, 1, ShownCabinetOrSlot(card.slot));
        fillCardRow(context, row, card);
    }
}

// "Vm.n": the number between the first character and the dot, then the one digit after the
// dot (V2.15 stores 2 and 1); the empty cell stores Null.
QVariant versionOfCell(MmcContext& context, int row)
{
    const QString text = net830::CellText(context.grid(), row, kVersionCol);
    if (text.isEmpty())
        return {};
    const int dot = int(text.indexOf(QLatin1Char('.')));
    if (dot < 1) {
        RefuseCell(CellName(context.grid(), row, kVersionCol), LoadTitleString(kNoVersionText).arg(text));
    }
    const double major = vb::Val(text.mid(1, dot - 1));
    const double minor = vb::Val(text.mid(dot + 1, 1));
    return net830::WholeOrRefuse(context, row, kVersionCol, major * 16 + minor, 0, 255);
}

bool saveCardNetwork(MmcContext& context)
{
    GridModel& grid = context.grid();
    DeleteAllRecords(context);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        AddRecord(context.table(), [&](db::Recordset& record) {
            record.setField(F831::cabinet_no, int(vb::Val(net830::CellText(grid, row, 0))) - 1);
            record.setField(F831::slot_no, int(vb::Val(net830::CellText(grid, row, 1))) - 1);
            StoreRowCells(context, row, record, cardCells());
            record.setField(kVersionField, versionOfCell(context, row));
            StoreRowCells(context, row, record, {kCodecCell});
        });
    }
    return true;
}

} // namespace

void RegisterCardNetworkSheet()
{
    RegisterMmc(831, {.fill = fillCardNetwork,
                      .save = saveCardNetwork,
                      .printLayout = OwnPrint(NetPrintOf831()),
                      .hint = 9409,
                      .shownToEveryTenant = true,
                      .rules = RulesOf831()});
}

} // namespace q40
