/*
 * Turns edits of the card sheet and the type table into checked values, and for the card sheet
 * into immediate changes of the shared card map and port device arrays. Entering a card row stores
 * its slot in the window; the port list functions read that slot and the card map to learn which
 * card they serve, so the row has to be entered first. Placing or freeing a card rewrites the
 * devices of the slot's ports, then the module byte computed from them, and last the port list is
 * refreshed. The type table touches none of these arrays.
 */
#include "mmc/800/card_sheet_rules.h"
#include "core/applicability.h"
#include "core/lang.h"
#include "data/field_positions.h"
#include "platform/grid/edit_selection.h"
#include "platform/grid/grid_events.h"
#include "platform/vb/runtime.h"
#include "rules/config_access.h"
#include "rules/edit_state.h"
#include "rules/rule_text.h"
#include "rules/validator_protocol.h"
#include "rules/validators.h"
#include "sheet/card_port_list.h"
#include "sheet/card_slots.h"
#include "sheet/sheet_edit_hooks.h"

namespace q40 {

using namespace rules;

namespace {

constexpr int kCutButton = 5;
constexpr int kCopyButton = 6;
constexpr int kPasteButton = 7;
constexpr int kCardCol = 1;
constexpr int kOptionCol = 2;
constexpr int kSecondCardCol = 3;
constexpr int kTollPortCol = 0;
constexpr int kTollDeviceCol = 2;
constexpr int kDeviceChoiceKind = 1;   // device_define.kind of the devices a card port takes
constexpr int kModuleTrunkDevice = kModuleTrunk;

// The misc card gives its first eight ports these devices, whatever the card row holds.
constexpr int kMiscCard = 40;
// The index is the port's offset from the start of the slot, so the order of the entries matters;
// the eighth port is listed but has no device.
constexpr std::uint8_t kMiscCardPattern[8] = {15, 15, 12, 14, 13, 12, 12, kNoDevice};
// These cards leave their first eight ports free and make the next ones virtual stations.
constexpr int kVirtualStationCard = 58;
constexpr int kVirtualStationCardE = 109;
constexpr int kVirtualStationDevice = 5;
// Every port of these cards takes a device of its own.
constexpr int kStationCard = 0;
constexpr int kComboCard = 23;
constexpr int kFreeFirstPorts = 8;

QString noCardText()
{
    return LoadTitleString(Text::NoDevice);
}

// Blank text and the "no device" text both mean an empty slot, so callers need not tell a cleared
// cell from a chosen "no device".
bool namesNoCard(const QString& text)
{
    const QString trimmed = vb::Trim(text);
    return trimmed.isEmpty() || trimmed == noCardText();
}

int cabinetOf(SheetSurface& sheet)
{
    return GroupIndexOf(sheet) & 0xFF;
}

// The slot whose ports the port list shows: the card row last entered.
int currentSlotOf(SheetSurface& sheet)
{
    // A surface that is not a sheet window keeps no current slot; slot 0 is used for it.
    auto* window = dynamic_cast<SheetWindowCommands*>(&sheet);
    return window ? window->currentSlot() : 0;
}

int cardCodeOf(SheetSurface& sheet)
{
    return gCardMap.at(cabinetOf(sheet), currentSlotOf(sheet));
}

bool firstRowOfModule(int row)
{
    // Port rows count from 1, so with four ports to a module rows 1, 5, 9 and so on lead one: 5 %
    // 4 is 1, while 8 % 4 is 0.
    return row % kPortsPerModule == 1;
}

// Which port rows of a card take a device of their own.
bool portRowEditable(int card, int row)
{
    switch (card) {
    case kStationCard:
    case kComboCard:
        return true;
    case kVirtualStationCard:
    case kVirtualStationCardE:
        return row >= 1 && row <= kFreeFirstPorts;
    case kModuleCard:
        return firstRowOfModule(row);
    default:
        return false;
    }
}

// Both ends are included, and a range whose last port lies before its first changes nothing;
// givePortsTo relies on that for cards with few ports.
void setPorts(int first, int last, std::uint8_t device)
{
    for (int port = first; port <= last; ++port)
        gPortDevice[port] = device;
}

// Keeps the module byte of a slot in step with its card and ports. The byte lies kPhysicalSlots
// entries after the slot's own entry in the same map row. It is computed from gPortDevice, so call
// this after both the card code and the port devices are written; a slot with another card or
// without a port range gets kNoModuleByte.
void setModuleByte(int cabinet, int slot, AbsentModule absent)
{
    if (slot >= kCardMapSlots - kPhysicalSlots)
        return;   // only slots 0..4 keep a module byte
    const auto range = PortRangeOfSlot(cabinet, slot);
    if (gCardMap.at(cabinet, slot) == kModuleCard && range)
        gCardMap.at(cabinet, slot + kPhysicalSlots) = ModuleByteOf(gPortDevice, range->start, absent);
    else
        gCardMap.at(cabinet, slot + kPhysicalSlots) = kNoModuleByte;
}

// The devices a card gives the ports of its slot when it is placed there. Every port of the
// range that the card does not serve has no device, so nothing of an earlier card stays.
void givePortsTo(const CardType& card, const SlotPorts& range)
{
    const int s = range.start;
    // A card may have more ports than the slot has numbers; the smaller count keeps the devices
    // from running into the next slot's ports.
    const int n = std::min(card.ports, range.count);
    setPorts(s, range.end, kNoDevice);
    if (card.id == kMiscCard) {
        // The pattern ignores the card's port count, so the end of the range is the bound that
        // matters here.
        for (int k = 0; k < 8 && s + k <= range.end; ++k)
            gPortDevice[s + k] = kMiscCardPattern[k];
    } else if (card.id == kVirtualStationCard || card.id == kVirtualStationCardE) {
        // With a range starting at port 16 and n = 16, ports 16 to 23 keep the "no device" set
        // above and 24 to 31 become virtual stations. With n of 8 or less the range is empty and
        // nothing is set.
        setPorts(s + kFreeFirstPorts, s + n - 1, kVirtualStationDevice);
    } else {
        setPorts(s, s + n - 1, std::uint8_t(card.device));
    }
}

enum class CardEdit { Placed,
                      Freed,
                      Unchanged };

// Applies a card name to a slot. The checks that can end in Unchanged come before the first write,
// so that result means the arrays are as they were. Text that names no known card frees the slot
// just as blank text does.
CardEdit editCardOfSlot(int cabinet, int slot, const QString& text)
{
    if (slot < 0 || slot >= kPhysicalSlots)
        return CardEdit::Unchanged;   // the entries beyond the eighth slot are module bytes
    const int portTableSlot = PortTableSlotOf(slot);
    std::optional<SlotPorts> range;
    // A negative port table slot means that the slot has no ports; its card code is still stored,
    // and only the port steps below are skipped.
    if (portTableSlot >= 0) {
        range = PortRangeOfPortTableSlot(cabinet, portTableSlot);
        if (!range)
            return CardEdit::Unchanged;   // the slot's ports are unknown here: nothing can be set
    }
    const std::optional<CardType> card = namesNoCard(text) ? std::nullopt : CardTypeByName(text);
    if (!card) {
        gCardMap.at(cabinet, slot) = kNoCard;
        gCardMapF3.at(cabinet, slot) = 0;
        if (range)
            setPorts(range->start, range->end, kNoDevice);
        // Must follow the port change, because the byte is derived from the port devices.
        setModuleByte(cabinet, slot, AbsentModule::AbsentBitOnly);
        return CardEdit::Freed;
    }
    gCardMap.at(cabinet, slot) = std::uint8_t(card->id);
    if (range)
        givePortsTo(*card, *range);
    setModuleByte(cabinet, slot, AbsentModule::AbsentBitOnly);
    return CardEdit::Placed;
}

// The device code of a device name: the last applicable row of that name wins; -1 for none.
int deviceCodeOf(const QString& name)
{
    auto devices = ReferenceDb().openRecordset(QStringLiteral("SELECT * FROM device_define"));
    const auto byName = db::Criteria::eq(QStringLiteral("name"), name);
    int code = -1;
    // The search runs through all rows of the name, since a later applicable row overrides an
    // earlier one.
    for (devices->findFirst(byName); !devices->noMatch(); devices->findNext(byName)) {
        if (IsRowApplicable(*devices))
            code = devices->field(F_device_define::device_id).toInt();
    }
    return code;
}

// The port number is read from the row's first column, so the list has to show the current slot
// when an edit is stored.
int portOfRow(const GridModel& toll, int row)
{
    return int(LeadingNumber(toll.textMatrix(row, kTollPortCol)));
}

// Stores the device chosen for a port row. On a module card the first row of a module sets all its
// ports; otherwise one port is set. A name without an applicable device is refused before any
// array or other row changes.
void afterEditOfPortDevice(SheetSurface& sheet, GridModel& toll, int row, const QString& text)
{
    const int cabinet = cabinetOf(sheet);
    const int slot = currentSlotOf(sheet);
    const int card = gCardMap.at(cabinet, slot);
    if (card == kModuleCard && firstRowOfModule(row)) {
        // Blank text is refused for a module, whereas on the other path it clears the port; a
        // module is cleared by choosing the "no device" text.
        if (text.isEmpty()) {
            RefuseSilently(toll, row, kTollDeviceCol);
            return;
        }
        int device = kNoDevice;
        if (text != noCardText()) {
            const int code = deviceCodeOf(text);
            if (code < 0) {
                RefuseSilently(toll, row, kTollDeviceCol);
                return;
            }
            device = code;
        }
        // A module is four ports of one kind.
        for (int r = row; r < row + kPortsPerModule && r < toll.rows(); ++r) {
            if (r != row)
                toll.setTextMatrix(r, kTollDeviceCol, text);
            gPortDevice[portOfRow(toll, r)] = std::uint8_t(device);
        }
        // The module byte is recomputed only now, when all ports of the module have their new
        // device.
        setModuleByte(cabinet, slot, AbsentModule::AbsentBitOnly);
        return;
    }
    if (text.isEmpty() || text == noCardText()) {
        gPortDevice[portOfRow(toll, row)] = kNoDevice;
        return;
    }
    const int code = deviceCodeOf(text);
    if (code < 0) {
        RefuseSilently(toll, row, kTollDeviceCol);
        return;
    }
    gPortDevice[portOfRow(toll, row)] = std::uint8_t(code);
}

// Builds the choices of a port row, separated by '|' and beginning with the "no device" text. An
// empty result means that the row offers no choice, as for the second to fourth row of a module.
QString deviceChoices(int card, int row)
{
    QString list = noCardText();
    if (card == kModuleCard) {
        if (!firstRowOfModule(row))
            return {};
        auto devices = ReferenceDb().openRecordset(
            QStringLiteral("SELECT * FROM device_define WHERE (device_id = ?) ORDER BY device_id"), {kModuleTrunkDevice});
        for (; !devices->eof(); devices->moveNext())
            list += QLatin1Char('|') + devices->field(F_device_define::name).toString();
        return list;
    }
    if (card != kStationCard && card != kComboCard && card != 71 && card != kVirtualStationCard && card != kVirtualStationCardE)
        return {};
    auto devices = ReferenceDb().openRecordset(QStringLiteral("SELECT * FROM device_define WHERE kind = ?"),
                                               {kDeviceChoiceKind});
    for (; !devices->eof(); devices->moveNext()) {
        if (IsRowApplicable(*devices))
            list += QLatin1Char('|') + devices->field(F_device_define::name).toString();
    }
    return list;
}

} // namespace

namespace {

// ---- The card sheet's port list: column 2 takes a device by the card in the slot.

void enterPortCell(SheetSurface& sheet, int row, int col)
{
    // The other columns are left alone, so the port number that portOfRow reads is not opened for
    // editing here.
    if (col != kTollDeviceCol)
        return;
    if (portRowEditable(cardCodeOf(sheet), row))
        sheet.grdToll().setEditable(int(EditMode::KeyboardMouse));
    // The buttons serve the port list; EnterCellOfCardSheet turns them off again when the focus
    // returns to the card rows.
    for (const int button : {kCutButton, kCopyButton, kPasteButton})
        sheet.tbrChild().setButtonEnabled(button, true);
}

void listDevicesOfPort(SheetSurface& sheet, int row, int col)
{
    if (col == kTollDeviceCol)
        sheet.grdToll().setComboList(deviceChoices(cardCodeOf(sheet), row));
}

bool afterEditOfPortCell(SheetSurface& sheet, int row, int col, const QString& text)
{
    if (col != kTollDeviceCol)
        return false;
    afterEditOfPortDevice(sheet, sheet.grdToll(), row, text);
    return true;
}

// ---- The type table's second page: digits only, three in row 2 (1 to 16), two elsewhere
// (1 to 8).

constexpr int kTypeCountRow = 2;

void enterTypeCell(SheetSurface& sheet, int /*row*/, int /*col*/)
{
    sheet.grdToll().setEditable(int(EditMode::KeyboardMouse));
}

// Keeps the cell's text as it stands when a key goes down, before typing changes it.
void keepTypeCellText(SheetSurface& sheet)
{
    const GridModel& toll = sheet.grdToll();
    gOldCellText = vb::Trim(toll.textMatrix(toll.row(), toll.col()));
}

void typeTableKey(SheetSurface& sheet, int row, int /*col*/, int& keyAscii)
{
    // The length only limits typing: in row 2 "123" can be typed, and the range check after the
    // edit decides about the value.
    const int maxLength = row == kTypeCountRow ? 3 : 2;
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    // Selected text does not count towards the length, since the typed digit replaces it; a full
    // cell can thus be typed over. Setting the key code to 0 drops the key.
    if (!digit || EditTextWithoutSelection(sheet.grdToll()).size() >= maxLength)
        keyAscii = 0;
}

bool afterEditOfTypeCell(SheetSurface& sheet, int row, int col, const QString& text)
{
    GridModel& toll = sheet.grdToll();
    if (text.isEmpty()) {
        RefuseSilently(toll, row, col);
    } else {
        // Normalizes the number before it is checked, so "007" is shown and tested as "7".
        const QString number = QString::number(LeadingNumber(text));
        toll.setTextMatrix(row, col, number);
        CheckNumberRangeToll(&sheet, row, col, 1, row == kTypeCountRow ? 16 : 8, number);
    }
    return true;
}

} // namespace

MmcSecondGrid CardSheetPortList()
{
    return {.enterCell = enterPortCell, .beforeEdit = listDevicesOfPort, .afterEdit = afterEditOfPortCell};
}

MmcSecondGrid TypeTableSecondPage()
{
    return {
        .enterCell = enterTypeCell,
        .keyDown = keepTypeCellText,
        .keyPress = typeTableKey,
        .afterEdit = afterEditOfTypeCell,
    };
}

// Applies an edit of a card row to the arrays and then to the grids. The slot is the row counted
// from the first row below the fixed ones.
void CheckAfterEditOfCardSheet(MmcAfterEdit& call)
{
    const int cabinet = GroupIndexOf(call.sheet) & 0xFF;
    const int slot = call.row - call.grid.fixedRows();
    if (call.col == kCardCol) {
        switch (editCardOfSlot(cabinet, slot, call.text)) {
        case CardEdit::Freed:
            // Unknown card names end here as well, so the cell shows what the map now holds
            // instead of the typed text.
            call.grid.setTextMatrix(call.row, kCardCol, noCardText());
            if (call.text.isEmpty())
                call.grid.setTextMatrix(call.row, kOptionCol, GetItemText(call.valueList, 0));
            break;
        case CardEdit::Unchanged:
            RefuseSilently(call.grid, call.row, call.col);
            break;
        case CardEdit::Placed:
            break;
        }
        // Runs for all three results and reads the cell again, because the steps above may have
        // changed its text.
        RefreshCardPortGrid(call.sheet.grdToll(), cabinet, slot, call.grid.textMatrix(call.row, kCardCol));
    } else if (call.col == kOptionCol) {
        gCardMapF3.at(cabinet, slot) = std::uint8_t(GetItemValue(call.valueList, call.text, false));
    }
}

void CheckAfterEditOfTypeTable(MmcAfterEdit& call)
{
    constexpr int kSharedRow = 11;
    if (call.row == 2) {
        CheckNumberRange(&call.sheet, call.row, call.col, 1, 8, call.text);
    } else if (call.row == kSharedRow) {
        CheckNumberRange(&call.sheet, call.row, call.col, 1, 9, call.text);
        // One value serves the last four types.
        if (gEditAccepted) {
            for (int c = 11; c <= 14 && c < call.grid.cols(); ++c)
                call.grid.setTextMatrix(kSharedRow, c, call.text);
        }
    }
}

// Refreshes the port list for the asked row whatever the column, then settles the option and
// second card cells. The card column keeps the editability it already has.
void SetEditableOfCardSheet(MmcEditability& call)
{
    const int cabinet = GroupIndexOf(call.sheet) & 0xFF;
    RefreshCardPortGrid(call.sheet.grdToll(), cabinet, call.row - call.grid.fixedRows(),
                        call.grid.textMatrix(call.row, kCardCol));
    if (call.col == kOptionCol)
        call.grid.setEditable(int(namesNoCard(call.grid.textMatrix(call.row, kCardCol)) ? EditMode::None
                                                                                        : EditMode::KeyboardMouse));
    else if (call.col == kSecondCardCol)
        call.grid.setEditable(int(EditMode::None));
}

// Makes the entered row's slot the current one, which later port list calls look up. A fixed row
// is no slot, so entering one keeps the previous slot.
void EnterCellOfCardSheet(SheetSurface& sheet, int row)
{
    GridModel& grid = sheet.grdForm();
    sheet.grdToll().select(0, 0);
    if (row >= grid.fixedRows()) {
        if (auto* window = dynamic_cast<SheetWindowCommands*>(&sheet))
            window->setCurrentSlot(row - grid.fixedRows());
    }
    for (const int button : {kCutButton, kCopyButton, kPasteButton})
        sheet.tbrChild().setButtonEnabled(button, false);
}

namespace {

bool isOneOf(int value, std::initializer_list<int> set)
{
    return std::find(set.begin(), set.end(), value) != set.end();
}

// The card types a slot of the card sheet offers: by the cabinet and the row.
QString cardList(const MmcValueList& call)
{
    const int cabinet = call.groupIndex;
    const int row = call.row;
    QString statement;
    QVariantList bound;
    if ((cabinet == 0 && (row == 1 || row == 2)) || (cabinet == 1 && isOneOf(row, {1, 2, 4, 5}))) {
        statement = QStringLiteral("SELECT * FROM card_define WHERE position = 2 ORDER BY name");
    } else if ((cabinet == 0 && isOneOf(row, {3, 4, 5})) || (cabinet == 1 && row == 3)) {
        statement = QStringLiteral("SELECT * FROM card_define WHERE (position = 1 or position = 2) ORDER BY name");
    } else if (isOneOf(row, {6, 7, 8})) {
        statement = QStringLiteral("SELECT * FROM card_define WHERE position = ? ORDER BY name");
        bound = {row};
    } else {
        return {};
    }
    QString list = LoadTitleString(Text::NoDevice);
    auto cards = ReferenceDb().openRecordset(statement, bound);
    for (; !cards->eof(); cards->moveNext()) {
        if (IsRowApplicable(*cards))
            list += QLatin1Char('|') + cards->field(F_card_define::Name).toString();
    }
    return list;
}

} // namespace

void SetComboListOfCardSheet(MmcValueList& call)
{
    if (call.col == 1) {
        call.grid.setComboList(cardList(call));
    } else if (call.col == 2) {
        const QString card = vb::Trim(call.grid.textMatrix(call.row, 1));
        // Without a card the combo list is not touched; SetEditableOfCardSheet keeps the option
        // cell closed in that case.
        if (!card.isEmpty() && card != vb::Trim(LoadTitleString(Text::NoDevice)))
            call.grid.setComboList(GetItemText(call.valueList, 0) + QLatin1Char('|') + GetItemText(call.valueList, 1));
    }
}

} // namespace q40
