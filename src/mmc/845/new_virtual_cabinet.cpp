// MMC 857 in a new file: the default card of every place of the virtual cabinet, the port
// records of its ports (8061) and the devices of those ports by the rule the sheets follow.
#include "core/applicability.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/open_database.h"
#include "core/port_device.h"
#include "core/virtual_cabinet.h"
#include "data/field_positions.h"
#include "mmc/845/group_845.h"
#include "mmc/common/virtual_port_device.h"
#include "platform/db/database.h"
#include <set>

namespace q40 {

namespace {

constexpr int kLogicalCabinets = 4;
constexpr int kVirtualSlots = 6;

} // namespace

void Init_VirtualCabinet(db::Database& file)
{
    auto places = file.openRecordset(QStringLiteral("SELECT * FROM 857"));
    for (int lpno = 0; lpno < kLogicalCabinets; ++lpno) {
        for (int slot = 0; slot < kVirtualSlots; ++slot) {
            places->findFirst(db::Criteria::eq(QStringLiteral("lpno"), lpno) && db::Criteria::eq(QStringLiteral("slot"), slot));
            if (!places->noMatch())
                continue;
            places->addNew();
            places->setField(F857::lpno, lpno);
            places->setField(F857::slot, slot);
            places->setField(F857::card, gVcDefaultCard[lpno][slot]);
            places->setField(F857::state, 0);
            places->update();
        }
    }
    places->close();

    std::set<int> virtualPorts;   // the ports of the version's virtual cabinets
    auto ports = file.openRecordset(QStringLiteral("SELECT * FROM 8061 ORDER BY port_no"));
    auto ranges = ReferenceDatabase().openRecordset(
        QStringLiteral("SELECT * FROM port_info WHERE syskind = ? and cabinet <> 255 and cabinet >= 2 ORDER BY start"),
        {gSystemIndex});
    for (; !ranges->eof(); ranges->moveNext()) {
        if (!IsRowApplicable(*ranges))
            continue;
        const int start = ranges->field(QStringLiteral("Start")).toInt();
        const int end = ranges->field(QStringLiteral("End")).toInt();
        int index = 0;
        for (int port = start; port <= end; ++port, ++index) {
            virtualPorts.insert(port);
            ports->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
            if (!ports->noMatch())
                continue;  // present already; it still counts for the index of the next
            ports->addNew();
            ports->setField(F8061::port_no, port);
            ports->setField(F8061::device_id, ranges->field(QStringLiteral("Device")));
            ports->setField(F8061::cabinet, ranges->field(QStringLiteral("cabinet")));
            ports->setField(F8061::slot, ranges->field(QStringLiteral("slot")));
            ports->setField(F8061::port, index);
            ports->update();
        }
    }
    ports.reset();

    // The ports of each place take their devices by the rule the sheets follow: the port
    // ranges' own devices need not match the default cards. A version without virtual cabinets
    // has no such ports.
    const VirtualPortDevices devices(file);
    for (const int port : virtualPorts) {
        if (const auto device = devices.deviceOf(port))
            SetDeviceCodeWherePresent(file, port, *device);
    }
}

} // namespace q40
