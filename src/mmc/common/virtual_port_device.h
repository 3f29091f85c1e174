#pragma once
#include "platform/db/database.h"
#include <map>
#include <optional>
#include <vector>

// The one rule that gives a virtual port its device code, read alike by the virtual cabinet's
// sheet (857) and its rows in a new file, the port types of the virtual extensions (822) and the
// IP phone types (844), three groups' sheets over the same ports:
//   - a port of a place of the virtual cabinet takes the device of the card placed there;
//   - a type of the port's own refines it where the card's device is one of the type's sheet
//     (822: the devices of its port types, 5 and 55 among the cards; 844: 65, 69 and 92); a
//     type not set, and 822's standard type 0, leave the card's device;
//   - a card that gives no device leaves the port's device as it is;
//   - a port outside the virtual cabinet (a version without one) takes its type's device, and
//     for a type not set the device its port range gives it.
// So two sheets over the same ports never correct each other: what one saves unchanged, the
// other shows and saves unchanged.
namespace q40 {

// The device code of an IP phone type of MMC 844: 0 65, 1 69, 2 92; nullopt for another code.
std::optional<int> DeviceOfPhoneType(int type);

// A port's own types, nullopt where it has none (no record, Null, 255, a code no type has).
struct VirtualPortTypes {
    std::optional<int> extension;   // 822: 0..13, 0 the standard type
    std::optional<int> phone;       // 844: 0..2
};

// The cards, types and port ranges of one configuration, read once.
class VirtualPortDevices {
public:
    explicit VirtualPortDevices(db::Database& config);

    // The card placed at the port's place; nullopt outside the version's virtual cabinet, for a
    // place without a record and for a place without a card.
    std::optional<int> cardOf(int port) const;
    // Whether the port lies in a place of the version's virtual cabinet.
    bool inVirtualCabinet(int port) const;
    VirtualPortTypes typesOf(int port) const;

    // The device by the rule for the card and types given (for a port in the virtual cabinet,
    // `card` is its place's card, nullopt for none); nullopt: the port keeps its device.
    std::optional<int> deviceOf(int port, std::optional<int> card, const VirtualPortTypes& types) const;
    // The same with what the configuration holds.
    std::optional<int> deviceOf(int port) const { return deviceOf(port, cardOf(port), typesOf(port)); }

private:
    struct Range {
        int start;
        int end;
        int device;
        bool virtualCabinet;
    };
    const Range* rangeOf(int port) const;

    std::vector<Range> ranges_;        // the applicable port_info ranges, first applicable first
    std::map<int, int> cards_;         // first port of a place -> card
    std::map<int, int> extensionTypes_;
    std::map<int, int> phoneTypes_;
};

} // namespace q40
