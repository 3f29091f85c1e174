// MMC 806, the card map: the card in each slot of the two cabinets, its option and second card,
// and the device of every port of the cards. The sheet shows the card map arrays (loaded when
// the sheet is laid out, changed by the editing rules) and the save writes them back to the
// tables 806, 8061 and 724.
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/port_device.h"
#include "data/field_positions.h"
#include "mmc/800/group_800.h"
#include "mmcapi/mmc_registry.h"
#include "platform/db/criteria.h"
#include "platform/db/database.h"
#include "platform/vb/runtime.h"
#include "sheet/card_config.h"
#include "sheet/card_port_list.h"
#include "sheet/card_slots.h"
#include "sheet/exception_grids.h"
#include "sheet/exception_lists.h"

namespace q40 {

namespace {

constexpr int kSlotCol = 0;
constexpr int kCardCol = 1;
constexpr int kOptionCol = 2;
constexpr int kSecondCardCol = 3;
constexpr int kNumberedSlots = 5;        // rows 6 to 8 keep the labels of the layout
constexpr int kFirstCabinetOnlyRows[] = {6, 7, 8};
constexpr int kSecondCardFromVersion = 244;
constexpr int kPortGridLeft = 6825;      // the port grid beside the card grid
constexpr int kTextNoDevice = 10000;

QString cardName(int cardId)
{
    if (cardId == kNoCard)
        return {};
    const std::optional<CardType> card = CardTypeById(cardId);
    return card ? card->name : QString();
}

void fillCardMap(MmcContext& context)
{
    GridModel& grid = context.grid();
    const int cabinet = context.group;
    for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
        const int slot = row - grid.fixedRows();
        if (slot < kNumberedSlots)
            grid.setTextMatrix(row, kSlotCol, QString::number(slot + 1));
        grid.setTextMatrix(row, kCardCol, cardName(gCardMap.at(cabinet, slot)));
        // The option the file holds for the slot (the sheet once showed code 0 whatever it held).
        grid.setTextMatrix(row, kOptionCol, GetItemText(*context.itemSelect, gCardMapF3.at(cabinet, slot)));
    }
    if (gDbVersion >= kSecondCardFromVersion) {
        for (int row = grid.fixedRows(); row < grid.rows(); ++row)
            grid.setTextMatrix(row, kSecondCardCol, cardName(gCardMapF6.at(cabinet, row - grid.fixedRows())));
    }
    // The option and the second card are the system's own: shown on-line only.
    if (!gOnLine) {
        grid.setColWidth(kOptionCol, 0);
        grid.setColWidth(kSecondCardCol, 0);
    }
    if (cabinet == 0 || cabinet == 1) {
        for (const int row : kFirstCabinetOnlyRows) {
            if (row < grid.rows())
                grid.setRowHidden(row, cabinet == 1);
        }
    }
    const int firstCard = gCardMap.at(cabinet, 0);
    ShowCardPorts(context.sheet.grdToll(), cabinet, 0,
                  firstCard == kNoCard ? std::nullopt : CardTypeById(firstCard));
}

// The module byte a save writes for a slot of the first five: that of the module card from the
// devices of its modules' first ports, 240 for any other card.
std::uint8_t savedModuleByte(int cabinet, int slot)
{
    if (gCardMap.at(cabinet, slot) != kModuleCard)
        return kNoModuleByte;
    const std::optional<SlotPorts> range = PortRangeOfPortTableSlot(cabinet, slot);
    return range ? ModuleByteOf(gPortDevice, range->start, AbsentModule::BothBits) : kNoModuleByte;
}

bool saveCardMap(MmcContext& context)
{
    db::Recordset& cards = context.table();
    gDbConfig->execute(QStringLiteral("DELETE * FROM 806"));
    CardMapArray saved = gCardMapSaved;
    for (int cabinet = 0; cabinet < kCardCabinets; ++cabinet) {
        for (int slot = 0; slot < kPhysicalSlots; ++slot) {
            cards.addNew();
            cards.setField(F806::cabinet_no, cabinet);
            cards.setField(F806::slot_no, slot);
            cards.setField(F806::card_id, gCardMap.at(cabinet, slot));
            cards.setField(F806::slot_option, gCardMapF3.at(cabinet, slot));
            cards.setField(F806::card2_id, gCardMapF6.at(cabinet, slot));
            cards.update();
            saved.at(cabinet, slot) = gCardMap.at(cabinet, slot);
        }
    }
    CardMapArray map = gCardMap;
    for (int cabinet = 0; cabinet < kCardCabinets; ++cabinet) {
        for (int slot = kPhysicalSlots; slot < kCardMapSlots; ++slot) {
            const std::uint8_t value = savedModuleByte(cabinet, slot - kPhysicalSlots);
            cards.addNew();
            cards.setField(F806::cabinet_no, cabinet);
            cards.setField(F806::slot_no, slot);
            cards.setField(F806::card_id, value);
            cards.update();
            map.at(cabinet, slot) = value;
            saved.at(cabinet, slot) = value;
        }
    }

    PortDeviceWriter writer(*gDbConfig);
    PortDeviceArray savedDevices = gPortDeviceSaved;
    for (int port = 0; port <= gPortMax; ++port) {
        const std::uint8_t device = gPortDevice[port];
        if (writer.set(port, device).numberPlan)
            savedDevices[port] = device;
    }
    // Everything is written: the arrays now match the tables.
    gCardMap = map;
    gCardMapSaved = saved;
    gPortDeviceSaved = savedDevices;
    return true;
}

// The port list beside the card grid.
void placeGrids(SheetSurface& sheet, int)
{
    sheet.grdForm().setVisible(true);
    if (!sheet.isFileSheet())
        sheet.grdToll().setLeft(kPortGridLeft);
    sheet.grdToll().setVisible(true);
}

// Paste into the card sheet changes the device names of ports: the device codes the card
// arrays hold follow the grid.
void rebuildPortDevices(const GridModel& grid)
{
    if (!gDbSheetInfo)
        return;
    auto devices = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM device_define"));
    const QString noDevice = LoadTitleString(kTextNoDevice);
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        const QString name = vb::Trim(grid.textMatrix(r, 2));
        const int port = int(vb::Val(grid.textMatrix(r, 0)));
        int device = 255;
        if (!name.isEmpty() && name != noDevice) {
            devices->findFirst(db::Criteria::eq(QStringLiteral("name"), name));
            if (!devices->noMatch())
                device = std::uint8_t(devices->field(F_device_define::device_id).toInt());
        }
        SetPortDevice(port, device);
    }
}

// The port grid beside the card grid (its rows come with the fill).
void layOutCardPortGrid(GridModel& toll)
{
    toll.setCols(3);
    toll.setFixedRows(1);
    toll.setFixedCols(2);
    toll.setColWidth(0, 0);
    toll.setColWidth(1, 1100);
    toll.setColWidth(2, 2200);
    toll.setTextMatrix(0, 1, LoadTitleString(8382));
    toll.setTextMatrix(0, 2, LoadTitleString(8180));
    toll.setColAlignment(1, int(Alignment::CenterCenter));
    toll.setColAlignment(2, int(Alignment::CenterCenter));
}

} // namespace

void RegisterCardMapSheet()
{
    RegisterMmc(806, {.fill = fillCardMap,
                      .save = saveCardMap,
                      .layOut = [](SheetSurface& sheet, int, int) {
                          AddNumberEntries(sheet.cboGroup(), 1, 2);
                          Init_CardConfig();
                          layOutCardPortGrid(sheet.grdToll());
                      },
                      .placeGrids = placeGrids,
                      .writeToFile = WriteCardMapToFile,
                      .printKeyIndex = 0,
                      // Card and device edits live outside the grid until the save.
                      .editsDropped = RestoreSavedCardConfig,
                      .afterPaste = rebuildPortDevices,
                      // The card map goes to the system with its port devices.
                      .sentItems = {806, 8061},
                      .rules = RulesOf806()});
    RegisterMmc(8061, {.layoutOnly = "the port devices are read, saved and sent with the card map "
                                     "(806); their own entry opens as its layout draws",
                       .printsNoLines = "their own entry prints the header and footer alone: the devices belong to the card map (806)"});
}

} // namespace q40
