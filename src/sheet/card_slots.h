#pragma once
#include "sheet/card_config.h"
#include <QString>
#include <cstdint>
#include <optional>

// Where the ports of a card slot lie, and the module byte of the module card, as the card sheet
// (MMC 806), its editing rules and its save all read them.
namespace q40 {

// The port range of a slot of a physical cabinet: the first applicable port_info row.
struct SlotPorts {
    int start = 0;
    int end = -1;
    int count = 0;
};

// The slot of port_info that holds the ports of a card slot: slots 0..4 are their own, the
// eighth slot (7) is the miscellaneous range (port_info slot 5); slots 5 and 6 hold cards
// without ports (-1).
int PortTableSlotOf(int slot);

// The port range of a card slot; none when the slot has no ports (slots 5 and 6) or port_info
// has no applicable row for it. Database errors reach the caller.
std::optional<SlotPorts> PortRangeOfSlot(int cabinet, int slot);
// The same for a slot of port_info itself (no mapping).
std::optional<SlotPorts> PortRangeOfPortTableSlot(int cabinet, int portTableSlot);

constexpr int kModules = 4;
constexpr int kPortsPerModule = 4;

// How an absent module (a first port whose device is neither 71 nor 72) is marked in the
// module byte: the sheet's rules set only its "absent" bit (four absent modules: 240), the
// save sets its kind bit as well (255).
enum class AbsentModule { AbsentBitOnly,
                          BothBits };

// The module byte of the module card whose ports start at `start`, from the device of each
// module's first port: 71 sets bit m, 72 nothing, anything else bit m + 4 (and bit m for
// BothBits). A port outside gPortDevice raises IndexError.
std::uint8_t ModuleByteOf(const PortDeviceArray& devices, int start, AbsentModule absent);

// A card type of card_define: the first row of a code or a name that passes the applicability
// test. Names are compared as values (a quote in a name is an ordinary character).
struct CardType {
    int id = 0;
    QString name;
    int ports = 0;
    int device = 0;   // the device its ports get when the card is placed
};
std::optional<CardType> CardTypeById(int cardId);
std::optional<CardType> CardTypeByName(const QString& name);

// The name of a device code (device_define): the first applicable row, or with
// FirstRowOfCode the first row of the code whatever it applies to; empty when there is none.
enum class DeviceRow { Applicable,
                       FirstRowOfCode };
QString DeviceNameOf(int device, DeviceRow which = DeviceRow::Applicable);

} // namespace q40
