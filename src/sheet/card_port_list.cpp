/*
 * Fills the port grid of one card. Port range and card type decide how many rows there are,
 * gPortDevice gives each row its device, and the module byte in gCardMap then blanks the devices
 * of absent modules. RefreshCardPortGrid resolves a card name to its type and passes it to
 * ShowCardPorts, which empties the grid before any lookup, so an early return leaves just the
 * fixed rows.
 */
#include "sheet/card_port_list.h"
#include "core/lang.h"
#include "platform/vb/runtime.h"
#include <algorithm>

namespace q40 {

namespace {
constexpr int kNoCardText = 10000;
constexpr int kTrunkWithCallerId = 19;   // shown as a plain trunk except on its own card
constexpr int kPlainTrunk = 6;
constexpr int kCallerIdTrunkCard = 72;
constexpr int kLastModuleSlot = 4;
constexpr int kPortCol = 0;
constexpr int kPositionCol = 1;
constexpr int kDeviceCol = 2;
} // namespace

void ShowCardPorts(GridModel& toll, int cabinet, int slot, const std::optional<CardType>& card)
{
    toll.setRows(toll.fixedRows());
    if (!card)
        return;
    const std::optional<SlotPorts> range = PortRangeOfSlot(cabinet, slot);
    if (range) {
        // The smaller count wins, and a negative one means no rows. A range of 16 ports starting
        // at 17 with an 8-port card lists ports 17 to 24.
        const int n = std::max(0, std::min(range->count, card->ports));
        toll.setRows(toll.fixedRows() + n);
        for (int k = 1; k <= n; ++k) {
            const int port = range->start + k - 1;
            const int row = toll.fixedRows() + k - 1;
            toll.setTextMatrix(row, kPortCol, QString::number(port));
            toll.setTextMatrix(row, kPositionCol, QString::number(k));
            toll.setTextMatrix(row, kDeviceCol, QString());
            int device = gPortDevice[port];
            if (device == kNoDevice)
                continue;
            if (device == kTrunkWithCallerId && card->id != kCallerIdTrunkCard)
                device = kPlainTrunk;
            toll.setTextMatrix(row, kDeviceCol, DeviceNameOf(device));
        }
    }
    if (slot > kLastModuleSlot || gCardMap.at(cabinet, slot) != kModuleCard)
        return;
    const std::uint8_t modules = gCardMap.at(cabinet, slot + kPhysicalSlots);
    for (int m = 0; m < kModules; ++m) {
        // Bit m + 4 marks module m as absent: 0x20 means module 1, rows 5 to 8. The test against
        // toll.rows() stops the loop when the list is shorter.
        if (!(modules & (1 << (m + 4))))
            continue;
        for (int k = kPortsPerModule * m + 1; k <= kPortsPerModule * (m + 1) && k < toll.rows(); ++k)
            toll.setTextMatrix(k, kDeviceCol, QString());
    }
}

void RefreshCardPortGrid(GridModel& toll, int cabinet, int slot, const QString& cardName)
{
    const QString name = vb::Trim(cardName);
    if (name.isEmpty() || name == LoadTitleString(kNoCardText)) {
        toll.setRows(toll.fixedRows());
        return;
    }
    ShowCardPorts(toll, cabinet, slot, CardTypeByName(name));
}

} // namespace q40
