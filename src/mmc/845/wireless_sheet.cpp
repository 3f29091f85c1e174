// MMC 845: the wireless part of the configuration, one page at a time down column 1. Page 0
// shows the system record (item 0, wbs_no 0) and the second system record (0, 1), page 1 the
// system values (0, 2), then one page per base station (item 1 in mode 1, 2 in mode 0) and one
// per interface card (item 3). Every page lives in one grid of rows 1-62; the rows of the other
// pages are hidden and neither filled nor saved.
#include "core/applicability.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_lookup.h"
#include "core/value_errors.h"
#include "data/field_positions.h"
#include "mmc/840/group_840.h"
#include "mmc/845/group_845.h"
#include "mmc/845/wireless_codecs.h"
#include "mmc/845/wireless_mode.h"
#include "mmc/common/cell_refusal.h"
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/criteria.h"
#include "sheet/exception_lists.h"
#include "sheet/sheet_globals.h"
#include <algorithm>

namespace q40 {

namespace {

namespace Text {
constexpr int None = 10000;            // "NONE": no channel, no card place
constexpr int NoChannels = 31400;      // Rows 8 to 13 must hold channels from 0 to 15, each once.
constexpr int NoChannelChoice = 31401; // "%1" is no channel of the list.
constexpr int NoCardPlace = 31402;     // "%1" is no card place: give it as C1S5, or choose NONE.
} // namespace Text

constexpr int kValueCol = 1;
constexpr int kShownHeight = 350;

// ---- rows and fields
constexpr int kFirstChannelRow = 8;       // rows 8-13: the system's channels
constexpr int kMaskHigh = F845::data46;
constexpr int kMaskLow = F845::data47;
constexpr int kModeRow = 19;
constexpr int kModeField = F845::data56;
constexpr int kPowerRow = 20;             // on-line, also the level of every base station
constexpr int kPlaceRows[3] = {33, 34, 35};
constexpr int kPlaceCabinetField = F845::data36;    // 36-38 cabinets, 39-41 slots
constexpr int kPlaceSlotField = F845::data39;
constexpr int kChannelUseRow = 51;
constexpr int kChannelUseField = F845::data40;
constexpr int kCardPlaceRow = 59;
constexpr int kCardCabinetField = F845::data34;
constexpr int kCardSlotField = F845::data35;

// ---- declared cells; a page whose record is missing shows each row's default text
FieldCell defaulted(FieldCell cell)
{
    cell.noRecord = ShowsDefaultText(cell.at);
    return cell;
}

FieldCell textRun(int row, int field, int length, int minVersion = 0)
{
    return defaulted({.at = row, .field = field, .codec = FieldCodec::ByteText, .minVersion = minVersion, .runLength = length, .runPad = ' '});
}

// An emptied address stores 0.0.0.0, as the system expects; an address not set (a Null octet)
// shows empty and stays as it is while the cell is left so.
FieldCell address(int row, int field)
{
    return defaulted({.at = row, .field = field, .codec = FieldCodec::Address, .emptyStores = 0});
}

FieldCell option(int row, int field, int base, int notSetText, int minVersion = 0)
{
    return defaulted({.at = row, .field = field, .codec = FieldCodec::Option, .base = base, .notSet = ShowsListText(notSetText), .minVersion = minVersion});
}

// 255 and 255 is "not set": shown empty, and an emptied cell stores it again.
FieldCell pair(int row, int field)
{
    return defaulted({.at = row, .field = field, .codec = FieldCodec::Pair, .notSetValue = 65535});
}

std::vector<FieldCell> systemCells()
{
    std::vector<FieldCell> cells = {
        textRun(1, F845::data2, 6),
        textRun(2, F845::data8, 5),
        option(3, F845::data13, 0, 0),
        textRun(4, F845::data14, 16),
        address(5, F845::data30),
        address(6, F845::data34),
        address(18, F845::data52),
        option(kPowerRow, F845::data57, 10, 10),
        option(60, F845::data58, 0, 0, 260),
    };
    // Rows 14-17 show the codes they store (fields 48-51); not set shows the system's own choice.
    for (int row = 14; row <= 17; ++row)
        cells.push_back(option(row, F845::data48 + (row - 14), 20, 38));
    FieldCell repeaters = defaulted({.at = 61, .field = F845::data59, .codec = FieldCodec::Number, .notSet = ShowsLiteral(QStringLiteral("0")), .minVersion = 260});
    cells.push_back(repeaters);
    return cells;
}

std::vector<FieldCell> secondSystemCells()
{
    std::vector<FieldCell> cells = {address(21, F845::data2), textRun(22, F845::data6, 12)};
    for (int row = 23; row <= 30; ++row)
        cells.push_back(pair(row, F845::data18 + 2 * (row - 23)));
    for (const int row : {31, 32}) {
        FieldCell flag = option(row, F845::data34 + (row - 31), 0, 0);
        flag.maxCode = 1;
        cells.push_back(flag);
    }
    FieldCell name = textRun(36, F845::Data42, 16);
    name.readOnly = true;   // the system's own, shown only
    cells.push_back(name);
    return cells;
}

std::vector<FieldCell> systemValueCells()
{
    std::vector<FieldCell> cells;
    for (int row = 37; row <= 45; ++row)
        cells.push_back(pair(row, F845::data2 + 2 * (row - 37)));
    return cells;
}

std::vector<FieldCell> baseStationCells()
{
    FieldCell profile = option(54, F845::data43, 100, 148);
    profile.minCode = 1;
    profile.maxCode = 95;
    profile.emptyStores = 48;
    return {address(46, F845::data2), address(47, F845::data6), address(48, F845::data10),
            defaulted({.at = 49, .field = F845::data14, .codec = FieldCodec::HexLoose}),
            textRun(50, F845::data20, 20), option(52, F845::data41, 10, 10), option(53, F845::Data42, 70, 70), profile,
            textRun(62, F845::data44, 11, 269)};
}

std::vector<FieldCell> cardCells()
{
    return {address(55, F845::data2), address(56, F845::data6), address(57, F845::data10), textRun(58, F845::data14, 20)};
}

// Each page's declarations, made once.
struct PageCells {
    std::vector<FieldCell> system = systemCells();
    std::vector<FieldCell> second = secondSystemCells();
    std::vector<FieldCell> values = systemValueCells();
    std::vector<FieldCell> base = baseStationCells();
    std::vector<FieldCell> card = cardCells();
};
const PageCells& cells()
{
    static const PageCells declared;
    return declared;
}

// ---- records
RecordKeys recordKeys(int item, int wbs)
{
    return {{QStringLiteral("item"), item}, {QStringLiteral("wbs_no"), wbs}};
}

const db::Recordset* findRecord(db::Recordset& table, int item, int wbs)
{
    return FindKeyedRecord(table, recordKeys(item, wbs)) ? &table : nullptr;
}

// Edits the record of the key, adding it when missing; `write` sets its fields.
void storeRecord(db::Recordset& table, int item, int wbs, const RecordWrite& write)
{
    WriteKeyedRecord(table, recordKeys(item, wbs), write);
}

void setCell(MmcContext& context, int row, const QString& text)
{
    if (row < context.grid().rows())
        context.grid().setTextMatrix(row, kValueCol, text);
}

QString cellText(MmcContext& context, int row)
{
    return row < context.grid().rows() ? context.grid().textMatrix(row, kValueCol) : QString();
}

QString defaultText(MmcContext& context, int row)
{
    return context.itemDefault ? GetItemText(*context.itemDefault, row) : QString();
}

QVariant fieldValue(const db::Recordset* record, int index)
{
    return record && index < record->fieldCount() ? record->field(index) : QVariant();
}

// ---- special rows: channels, mode, card places, channel use
void fillChannels(MmcContext& context, const db::Recordset* system)
{
    if (!system) {
        for (int i = 0; i < wireless::kChannelRows; ++i)
            setCell(context, kFirstChannelRow + i, defaultText(context, kFirstChannelRow + i));
        return;
    }
    const std::vector<int> channels = wireless::ChannelsOfMask(fieldValue(system, kMaskHigh), fieldValue(system, kMaskLow));
    for (int i = 0; i < wireless::kChannelRows; ++i)
        setCell(context, kFirstChannelRow + i, i < int(channels.size()) ? QString::number(channels[size_t(i)]) : QStringLiteral("0"));
}

// Rows 8-13: each a channel from 1 to 15 given once, or 0 (or nothing) for none.
void storeChannels(MmcContext& context, db::Recordset& record)
{
    std::vector<int> channels;
    for (int i = 0; i < wireless::kChannelRows; ++i) {
        const int row = kFirstChannelRow + i;
        const QString text = cellText(context, row).trimmed();
        bool ok = text.isEmpty();
        const int channel = ok ? 0 : text.toInt(&ok);
        const bool repeated = channel != 0 && std::find(channels.begin(), channels.end(), channel) != channels.end();
        if (!ok || channel < 0 || channel > wireless::kChannels || repeated)
            RefuseCell(CellName(context.grid(), row, kValueCol), LoadTitleString(Text::NoChannels));
        channels.push_back(channel);
    }
    const auto mask = wireless::MaskOfChannels(channels);
    record.setField(kMaskHigh, mask[0]);
    record.setField(kMaskLow, mask[1]);
}

void fillMode(MmcContext& context, const db::Recordset* system)
{
    // A record without a mode shows the configuration's mode, so an unchanged save keeps it.
    int mode = gWirelessMode;
    bool ok = false;
    const int stored = fieldValue(system, kModeField).toInt(&ok);
    if (ok && stored >= kWirelessModeMulti && stored <= kWirelessModeOff)
        mode = stored;
    setCell(context, kModeRow, WirelessModeText(context, mode));
}

void fillPlace(MmcContext& context, int row, const db::Recordset* record, int cabinetField, int slotField)
{
    if (!record) {
        setCell(context, row, defaultText(context, row));
        return;
    }
    setCell(context, row, wireless::PlaceText(fieldValue(record, cabinetField), fieldValue(record, slotField), LoadTitleString(Text::None)));
}

void storePlace(MmcContext& context, int row, db::Recordset& record, int cabinetField, int slotField)
{
    const QString text = cellText(context, row);
    try {
        const auto place = wireless::PlaceOfText(text, LoadTitleString(Text::None));
        record.setField(cabinetField, place[0]);
        record.setField(slotField, place[1]);
    } catch (const ConversionError&) {
        RefuseCell(CellName(context.grid(), row, kValueCol), LoadTitleString(Text::NoCardPlace).arg(text.trimmed()));
    }
}

// The channel's place in the system's list; 0 when it is not there, or when the list is more
// than the sheet can show.
int placeOfChannel(const QVariant& channel)
{
    bool ok = false;
    const int c = channel.toInt(&ok);
    if (!ok)
        return 0;
    try {
        return CheckMmc845(c);
    } catch (const std::exception&) {
        return 0;
    }
}

void fillChannelUse(MmcContext& context, const db::Recordset* station)
{
    if (!station) {
        setCell(context, kChannelUseRow, defaultText(context, kChannelUseRow));
        return;
    }
    const QVariant channel = fieldValue(station, kChannelUseField);
    setCell(context, kChannelUseRow, wireless::ChannelUseText(channel, placeOfChannel(channel)));
}

void storeChannelUse(MmcContext& context, db::Recordset& record)
{
    const QString text = cellText(context, kChannelUseRow);
    try {
        record.setField(kChannelUseField, wireless::ChannelOfUseText(text, LoadTitleString(Text::None)));
    } catch (const ConversionError&) {
        RefuseCell(CellName(context.grid(), kChannelUseRow, kValueCol), LoadTitleString(Text::NoChannelChoice).arg(text.trimmed()));
    }
}

// ---- row heights by page and mode
bool shownOnSystemPage(int row, int mode)
{
    if (mode == kWirelessModeOff)
        return (row >= 14 && row <= 17) || row == kModeRow || (row >= 32 && row <= 36) || ((row == 60 || row == 61) && gDbVersion >= 260);
    if ((row >= 1 && row <= 6) || (row >= 8 && row <= 19) || row == 21 || row == 22 || (row >= 31 && row <= 36))
        return true;
    if (row == kPowerRow)
        return gOnLine != 0;
    return row == 60 && mode == kWirelessModeMulti && gDbVersion >= 260;
}

bool shownOnPage(int row, WirelessPage::Kind kind, int mode)
{
    switch (kind) {
    case WirelessPage::Kind::System:
        return shownOnSystemPage(row, mode) && !(row == 2 && gDbVersion > 261);
    case WirelessPage::Kind::SystemValues:
        return row >= 37 && row <= 45;
    case WirelessPage::Kind::BaseStation:
        if (row == 53 || (row == 54 && mode == kWirelessModeSingle))
            return false;
        return (row >= 46 && row <= 54) || (row == 62 && gDbVersion >= 269);
    case WirelessPage::Kind::Card:
        return row >= 55 && row <= 59;
    }
    return false;
}

void shapeRows(MmcContext& context, WirelessPage::Kind kind, int mode)
{
    GridModel& grid = context.grid();
    grid.setRowHeightMin(0);
    for (int row = grid.fixedRows(); row < grid.rows(); ++row)
        grid.setRowHeight(row, shownOnPage(row, kind, mode) ? kShownHeight : 0);
    AlignLabelsLeft(grid, 0, 0);
}

// ---- the fill
void fillWireless(MmcContext& context)
{
    db::Recordset& table = context.table();
    const int mode = gWirelessMode;
    const WirelessPage page = WirelessPageOf(context.group, mode);
    switch (page.kind) {
    case WirelessPage::Kind::System: {
        const db::Recordset* system = findRecord(table, 0, 0);
        FillItemCells(context, system, kValueCol, cells().system);
        fillChannels(context, system);
        fillMode(context, system);
        const db::Recordset* second = findRecord(table, 0, 1);
        FillItemCells(context, second, kValueCol, cells().second);
        for (int i = 0; i < 3; ++i)
            fillPlace(context, kPlaceRows[i], second, kPlaceCabinetField + i, kPlaceSlotField + i);
        break;
    }
    case WirelessPage::Kind::SystemValues:
        FillItemCells(context, findRecord(table, 0, 2), kValueCol, cells().values);
        break;
    case WirelessPage::Kind::BaseStation: {
        const db::Recordset* station = findRecord(table, page.item, page.wbs);
        FillItemCells(context, station, kValueCol, cells().base);
        fillChannelUse(context, station);
        break;
    }
    case WirelessPage::Kind::Card: {
        const db::Recordset* card = findRecord(table, page.item, page.wbs);
        FillItemCells(context, card, kValueCol, cells().card);
        fillPlace(context, kCardPlaceRow, card, kCardCabinetField, kCardSlotField);
        break;
    }
    }
    shapeRows(context, page.kind, mode);
}

// ---- the save: the page's record(s), then the mode check of every save
void saveSystemPage(MmcContext& context)
{
    db::Recordset& table = context.table();
    // The whole page is read and stored before a new mode refills the sheet.
    const int mode = WirelessModeOfCell(context, cellText(context, kModeRow), kModeRow);
    storeRecord(table, 0, 0, [&](db::Recordset& record) {
        StoreItemCells(context, record, kValueCol, cells().system);
        storeChannels(context, record);
        record.setField(kModeField, mode);
    });
    storeRecord(table, 0, 1, [&](db::Recordset& record) {
        StoreItemCells(context, record, kValueCol, cells().second);
        for (int i = 0; i < 3; ++i)
            storePlace(context, kPlaceRows[i], record, kPlaceCabinetField + i, kPlaceSlotField + i);
    });
    if (gOnLine)
        CopyPowerLevelToStations(context, cellText(context, kPowerRow));
    else if (mode != gWirelessMode)
        ChangeWirelessModeOffLine(context, mode);
}

bool saveWireless(MmcContext& context)
{
    gDisconnectAfter845 = false;
    db::Recordset& table = context.table();
    const WirelessPage page = WirelessPageOf(context.group, gWirelessMode);
    switch (page.kind) {
    case WirelessPage::Kind::System:
        saveSystemPage(context);
        break;
    case WirelessPage::Kind::SystemValues:
        storeRecord(table, 0, 2, [&](db::Recordset& record) {
            StoreItemCells(context, record, kValueCol, cells().values);
        });
        break;
    case WirelessPage::Kind::BaseStation:
        storeRecord(table, page.item, page.wbs, [&](db::Recordset& record) {
            StoreItemCells(context, record, kValueCol, cells().base);
            storeChannelUse(context, record);
        });
        break;
    case WirelessPage::Kind::Card:
        storeRecord(table, page.item, page.wbs, [&](db::Recordset& record) {
            StoreItemCells(context, record, kValueCol, cells().card);
            storePlace(context, kCardPlaceRow, record, kCardCabinetField, kCardSlotField);
        });
        break;
    }
    CheckSavedWirelessMode(context, kModeRow);
    return true;
}

} // namespace

int LastBaseStationPage(int mode)
{
    return mode == kWirelessModeSingle ? 13 : 41;
}

WirelessPage WirelessPageOf(int group, int mode)
{
    if (group <= 0)
        return {WirelessPage::Kind::System, 0, 0};
    if (group == 1)
        return {WirelessPage::Kind::SystemValues, 0, 2};
    const int last = LastBaseStationPage(mode);
    if (group <= last)
        return {WirelessPage::Kind::BaseStation, mode == kWirelessModeSingle ? 1 : 2, group - 2};
    return {WirelessPage::Kind::Card, 3, group - last - 1};
}

void RegisterWirelessSheet()
{
    RegisterMmc(845, {.fill = fillWireless,
                      .save = saveWireless,
                      .layOut = [](SheetSurface& sheet, int, int) { AddWirelessPageEntries(sheet.cboGroup()); },
                      // A new wireless mode restarts the system (gDisconnectAfter845).
                      .printLayout = OwnPrint(NetPrintOf845()),
                      .sendEndsSession = [] { return gDisconnectAfter845; },
                      // The system takes the records in this order.
                      .uploadSelection = UploadOrderedBy("item DESC,wbs_no DESC"),
                      .transfer = TransferOf845(),
                      .hint = 9409,
                      .closedNow = ClosedWithoutWirelessOption,
                      .shownToEveryTenant = true,
                      .rules = RulesOf845()});
}

} // namespace q40
