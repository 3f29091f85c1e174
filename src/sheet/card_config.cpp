#include "sheet/card_config.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "data/field_positions.h"
#include "core/value_errors.h"
#include "platform/db/database.h"
#include "platform/db/read_only.h"
#include <QDebug>
#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace q40 {

namespace {

// Positions of a row of 806 and of 8061.
constexpr int kPos806Card = F806::card_id;
constexpr int kPos806Option = F806::slot_option;
constexpr int kPos806SecondCard = F806::card2_id;
constexpr int kPos8061Port = F8061::port_no;
constexpr int kPos8061Device = F8061::device_id;
constexpr int kPos8061Cabinet = F8061::cabinet;
constexpr int kPos8061Slot = F8061::slot;
constexpr int kPos8061Position = F8061::port;

constexpr int kPortsPerModule = 4;
constexpr int kModules = 4;

void checkSlot(int cabinet, int slot)
{
    if (cabinet < 0 || cabinet >= kCardCabinets || slot < 0 || slot >= kCardMapSlots)
        throw IndexError(QStringLiteral("card map (%1, %2) outside the cabinets").arg(cabinet).arg(slot));
}

std::uint8_t emptyValueOf(int slot)
{
    return slot < kPhysicalSlots ? kNoCard : kNoModuleByte;
}

std::uint8_t byteOr(const QVariant& value, std::uint8_t whenNull)
{
    return value.isNull() ? whenNull : std::uint8_t(value.toInt());
}

void loadCards()
{
    // The first row of each cabinet and slot, as a search from the first row finds it.
    std::map<std::pair<int, int>, std::pair<QVariant, std::pair<QVariant, QVariant>>> rows;
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 806 ORDER BY cabinet_no,slot_no"));
    for (; !rs->eof(); rs->moveNext()) {
        const std::pair<int, int> key{rs->field(QStringLiteral("cabinet_no")).toInt(),
                                      rs->field(QStringLiteral("slot_no")).toInt()};
        if (!rows.count(key))
            rows[key] = {rs->field(kPos806Card), {rs->field(kPos806SecondCard), rs->field(kPos806Option)}};
    }
    rs->close();

    for (int c = 0; c < kCardCabinets; ++c) {
        for (int s = 0; s < kCardMapSlots; ++s) {
            const std::uint8_t empty = emptyValueOf(s);
            const auto found = rows.find({c, s});
            if (found == rows.end() || found->second.first.isNull()) {
                gCardMap.at(c, s) = gCardMapSaved.at(c, s) = gCardMapF6.at(c, s) = empty;
                gCardMapF3.at(c, s) = 0;
                continue;
            }
            gCardMap.at(c, s) = gCardMapSaved.at(c, s) = byteOr(found->second.first, empty);
            gCardMapF6.at(c, s) = byteOr(found->second.second.first, empty);
            // The slot's option is the file's own: the save writes it back for every slot.
            gCardMapF3.at(c, s) = byteOr(found->second.second.second, 0);
        }
    }
}

void setPortDevice(long long port, std::uint8_t device)
{
    gPortDevice[port] = device;
    gPortDeviceSaved[port] = device;
}

// The physical port ranges of port_info (cabinets 0 and 1), in Start order, applicable or not.
std::unique_ptr<db::Recordset> physicalRanges()
{
    return gDbSheetInfo->openRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = ? and cabinet <> 255 and cabinet < 2 ORDER BY start"),
        {int(gSystemIndex)});
}

void loadPorts()
{
    auto ranges = physicalRanges();
    if (ranges->eof())
        return;
    // The arrays reach the largest End of the physical ranges, whether a range applies or not:
    // the last range in Start order may be a newer version's shorter one (232..237 from V4.10
    // beside 232..239 before), whose End would leave the older version's ports outside the
    // arrays, the card configuration loaded in part and every save of the card sheet refused.
    int lastPort = 0;
    for (; !ranges->eof(); ranges->moveNext())
        lastPort = std::max(lastPort, ranges->field(QStringLiteral("End")).toInt());
    gPortDevice.reset(lastPort);
    gPortDeviceSaved.reset(lastPort);

    AddMissingCardPorts(*gDbConfig);

    // The device of each port that has a row (the first row of a port counts).
    std::map<int, QVariant> known;
    auto ports = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 8061 ORDER BY port_no"));
    for (; !ports->eof(); ports->moveNext()) {
        const int port = ports->field(kPos8061Port).toInt();
        if (!known.count(port))
            known[port] = ports->field(kPos8061Device);
    }

    for (ranges->moveFirst(); !ranges->eof(); ranges->moveNext()) {
        if (!IsRowApplicable(*ranges))
            continue;
        const int cabinet = ranges->field(QStringLiteral("cabinet")).toInt();
        const int slot = ranges->field(QStringLiteral("slot")).toInt();
        const int start = ranges->field(QStringLiteral("Start")).toInt();
        const int end = ranges->field(QStringLiteral("End")).toInt();
        const std::uint8_t rangeDevice = std::uint8_t(ranges->field(QStringLiteral("Device")).toInt());
        for (int p = start; p <= end; ++p) {
            const auto found = known.find(p);
            setPortDevice(p, found == known.end() ? rangeDevice : byteOr(found->second, rangeDevice));
        }
        // A module card decides its ports' devices by the modules it carries.
        checkSlot(cabinet, slot);
        if (gCardMap.at(cabinet, slot) != kModuleCard)
            continue;
        const std::uint8_t modules = gCardMap.at(cabinet, slot + kPhysicalSlots);
        for (int f = 0; f < kModules; ++f) {
            std::uint8_t device = kModuleTrunk;
            if (modules & (1 << (4 + f)))
                device = kNoDevice;
            else if (modules & (1 << f))
                device = kModuleSlt;
            for (int i = 0; i < kPortsPerModule; ++i)
                setPortDevice(start + kPortsPerModule * f + i, device);
        }
    }
}

} // namespace

std::uint8_t& CardMapArray::at(int cabinet, int slot)
{
    checkSlot(cabinet, slot);
    return values_[cabinet][slot];
}

std::uint8_t CardMapArray::at(int cabinet, int slot) const
{
    checkSlot(cabinet, slot);
    return values_[cabinet][slot];
}

void CardMapArray::setEmpty(std::uint8_t slotValue, std::uint8_t moduleValue)
{
    for (auto& cabinet : values_) {
        for (int s = 0; s < kCardMapSlots; ++s)
            cabinet[s] = s < kPhysicalSlots ? slotValue : moduleValue;
    }
}

void PortDeviceArray::reset(int lastPort)
{
    devices_.assign(lastPort >= 0 ? std::size_t(lastPort) + 1 : 0, 0);
}

std::uint8_t& PortDeviceArray::operator[](long long port)
{
    if (port < 0 || port >= size())
        throw IndexError(QStringLiteral("port %1 outside the port devices").arg(port));
    return devices_[std::size_t(port)];
}

std::uint8_t PortDeviceArray::operator[](long long port) const
{
    if (port < 0 || port >= size())
        throw IndexError(QStringLiteral("port %1 outside the port devices").arg(port));
    return devices_[std::size_t(port)];
}

namespace {

// A port record of 8061 the file lacks.
struct MissingPort {
    int port;
    int device;
    QVariant cabinet;
    QVariant slot;
    int position;  // in its range
};

// `ports`: a record set over 8061 that has not moved yet; it is read to its end.
std::vector<MissingPort> missingCardPorts(db::Recordset& ports)
{
    std::set<int> known;
    for (; !ports.eof(); ports.moveNext())
        known.insert(ports.field(kPos8061Port).toInt());
    std::vector<MissingPort> missing;
    for (auto ranges = physicalRanges(); !ranges->eof(); ranges->moveNext()) {
        if (!IsRowApplicable(*ranges))
            continue;
        const int start = ranges->field(QStringLiteral("Start")).toInt();
        const int end = ranges->field(QStringLiteral("End")).toInt();
        int position = 0;
        for (int p = start; p <= end; ++p, ++position) {
            if (!known.insert(p).second)
                continue;   // a port's own record is never touched; it still counts for the position
            missing.push_back({p, int(std::uint8_t(ranges->field(QStringLiteral("Device")).toInt())),
                               ranges->field(QStringLiteral("cabinet")), ranges->field(QStringLiteral("slot")), position});
        }
    }
    return missing;
}

} // namespace

int CountMissingCardPorts(db::Database& config)
{
    if (!gDbSheetInfo)
        return 0;
    auto ports = config.openRecordset(QStringLiteral("SELECT * FROM 8061 ORDER BY port_no"));
    return int(missingCardPorts(*ports).size());
}

void AddMissingCardPorts(db::Database& config)
{
    // A file opened read-only is never written; the user is told what it lacks when it opens.
    if (!gDbSheetInfo || db::IsReadOnly(config))
        return;
    auto ports = config.openRecordset(QStringLiteral("SELECT * FROM 8061 ORDER BY port_no"));
    const std::vector<MissingPort> missing = missingCardPorts(*ports);
    if (missing.empty())
        return;
    // One transaction: one commit for each row made opening a file without them take seconds,
    // and a failure half-way leaves the table as it was.
    db::Transaction transaction(config);
    for (const MissingPort& m : missing) {
        ports->addNew();
        ports->setField(kPos8061Port, m.port);
        ports->setField(kPos8061Device, m.device);
        ports->setField(kPos8061Cabinet, m.cabinet);
        ports->setField(kPos8061Slot, m.slot);
        ports->setField(kPos8061Position, m.position);
        ports->update();
    }
    transaction.commit();
}

void Init_CardConfig()
{
    if (!gDbConfig || !gDbSheetInfo)
        return;
    try {
        loadCards();
        loadPorts();
    } catch (const std::exception& e) {
        qWarning("The card configuration was loaded only in part: %s", e.what());
    }
}

void SetPortDevice(int port, int device)
{
    if (port >= 0 && port < gPortDevice.size())
        gPortDevice[port] = std::uint8_t(device);
}

void ResetCardConfig()
{
    gCardMap.setEmpty();
    gCardMapSaved.setEmpty();
    gCardMapF6.setEmpty();
    gCardMapF3.setEmpty(0, 0);
    gPortDevice.clear();
    gPortDeviceSaved.clear();
}

void RestoreSavedCardConfig()
{
    gCardMap = gCardMapSaved;
    gPortDevice = gPortDeviceSaved;
}

} // namespace q40
