/*
 * Works out which device a port carries from four sources read once by the constructor: the
 * applicable port ranges, the cards placed in virtual cabinets, and the extension and phone types
 * set per port. The lookups afterwards use these copies, so later table changes are not seen by an
 * existing object. deviceOf takes the card and the types as arguments, which lets a caller pass
 * the results of cardOf and typesOf or values of its own. A card decides first, then the port's
 * own types, then the range.
 */
#include "mmc/common/virtual_port_device.h"
#include "core/applicability.h"
#include "core/capacity.h"
#include "core/globals.h"
#include "core/open_database.h"
#include "core/virtual_cabinet.h"
#include "data/field_positions.h"

namespace q40 {

namespace {

constexpr int kNoDevice = 255;
constexpr int kStandardType = 0;
constexpr int kPhoneTypes[] = {0, 1, 2};

std::optional<int> byteOf(const QVariant& v)
{
    bool ok = false;
    const int n = v.toInt(&ok);
    // Accepts 0 to 254; Null, unreadable values and 255 all count as not set.
    if (v.isNull() || !ok || n < 0 || n >= kNoDevice)
        return std::nullopt;
    return n;
}

bool isExtensionDevice(int device)
{
    for (int type = 0; type < gMmc822DeviceCodes.size(); ++type)
        if (gMmc822DeviceCodes[type] == device)
            return true;
    return false;
}

bool isPhoneDevice(int device)
{
    for (const int type : kPhoneTypes)
        if (DeviceOfPhoneType(type) == device)
            return true;
    return false;
}

// The type field of each record of a port-keyed table, where it holds a code up to `last`.
std::map<int, int> typesOfTable(db::Database& config, const QString& table, int portField, int typeField, int last)
{
    std::map<int, int> types;
    auto records = config.openRecordset(QStringLiteral("SELECT * FROM %1").arg(table));
    for (; !records->eof(); records->moveNext()) {
        const auto type = byteOf(records->field(typeField));
        // The upper limit matters later: deviceOf uses an extension type as an index into
        // gMmc822DeviceCodes without checking it again.
        if (type && *type <= last)
            types.emplace(records->field(portField).toInt(), *type);
    }
    return types;
}

} // namespace

std::optional<int> DeviceOfPhoneType(int type)
{
    switch (type) {
    case 0: return 65;
    case 1: return 69;
    case 2: return 92;
    default: return std::nullopt;
    }
}

VirtualPortDevices::VirtualPortDevices(db::Database& config)
{
    auto ranges = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM port_info WHERE syskind = ? ORDER BY start"),
                                                    {gSystemIndex});
    for (; !ranges->eof(); ranges->moveNext()) {
        if (!IsRowApplicable(*ranges))
            continue;
        const int cabinet = ranges->field(QStringLiteral("cabinet")).toInt();
        // Cabinet numbers from 2 up count as virtual, except 255.
        ranges_.push_back({ranges->field(QStringLiteral("Start")).toInt(), ranges->field(QStringLiteral("End")).toInt(),
                           ranges->field(QStringLiteral("Device")).toInt(), cabinet >= 2 && cabinet != kNoDevice});
    }
    auto places = config.openRecordset(QStringLiteral("SELECT * FROM 857"));
    for (; !places->eof(); places->moveNext()) {
        const auto cabinet = byteOf(places->field(F857::lpno));
        const auto slot = byteOf(places->field(F857::slot));
        const auto card = byteOf(places->field(F857::card));
        if (cabinet && slot && card)
            cards_.emplace(FirstPortOfVirtualPlace(*cabinet, *slot), *card);
    }
    extensionTypes_ = typesOfTable(config, QStringLiteral("822"), F822::port_no, F822::PORT_TYPE, gMmc822DeviceCodes.size() - 1);
    phoneTypes_ = typesOfTable(config, QStringLiteral("844"), F844::port_no, F844::ZEF_TYPE, kPhoneTypes[std::size(kPhoneTypes) - 1]);
}

const VirtualPortDevices::Range* VirtualPortDevices::rangeOf(int port) const
{
    // Ranges are held in order of their start, so where two overlap the one starting lower wins.
    for (const Range& range : ranges_)
        if (port >= range.start && port <= range.end)
            return &range;
    return nullptr;
}

bool VirtualPortDevices::inVirtualCabinet(int port) const
{
    const Range* range = rangeOf(port);
    return range && range->virtualCabinet;
}

std::optional<int> VirtualPortDevices::cardOf(int port) const
{
    if (!inVirtualCabinet(port))
        return std::nullopt;
    // Rounds down to the first port of the place. If places began at port 100 and held 8 ports
    // each, port 113 would give 113 - 13 % 8 = 108.
    const int first = port - (port - FirstPortOfVirtualPlace(0, 0)) % kVirtualPortsPerPlace;
    const auto card = cards_.find(first);
    return card == cards_.end() ? std::nullopt : std::optional<int>(card->second);
}

VirtualPortTypes VirtualPortDevices::typesOf(int port) const
{
    VirtualPortTypes types;
    if (const auto t = extensionTypes_.find(port); t != extensionTypes_.end())
        types.extension = t->second;
    if (const auto t = phoneTypes_.find(port); t != phoneTypes_.end())
        types.phone = t->second;
    return types;
}

std::optional<int> VirtualPortDevices::deviceOf(int port, std::optional<int> card, const VirtualPortTypes& types) const
{
    // Extension type 0 is the standard and overrides nothing, whereas phone type 0 is a real
    // choice and gives device 65.
    const bool ownExtensionType = types.extension && *types.extension != kStandardType;
    const std::optional<int> phoneDevice = types.phone ? DeviceOfPhoneType(*types.phone) : std::nullopt;
    if (card) {
        // A card that gives no device leaves its ports as they are.
        const std::optional<int> cardDevice = DeviceOfVirtualCard(*card);
        if (!cardDevice)
            return std::nullopt;
        // A port's type replaces the card's device just within the same family: with a card giving
        // 65, phone type 2 yields 92, but a card whose device is in neither family keeps its own.
        if (ownExtensionType && isExtensionDevice(*cardDevice))
            return gMmc822DeviceCodes[*types.extension];
        if (phoneDevice && isPhoneDevice(*cardDevice))
            return phoneDevice;
        return cardDevice;
    }
    // Without a card the types apply directly, the extension type ahead of the phone type.
    if (ownExtensionType)
        return gMmc822DeviceCodes[*types.extension];
    if (phoneDevice)
        return phoneDevice;
    // A place without a card leaves its ports as they are.
    if (inVirtualCabinet(port))
        return std::nullopt;
    // Ports outside the virtual cabinets take the device of their range; a range marked 255, or no
    // range, gives none.
    const Range* range = rangeOf(port);
    if (range && range->device != kNoDevice)
        return range->device;
    return std::nullopt;
}

} // namespace q40
