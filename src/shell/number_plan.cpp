#include "shell/number_plan.h"
#include "core/applicability.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/open_database.h"
#include "core/port_device.h"
#include "core/virtual_cabinet.h"
#include "core/virtual_port_device.h"
#include "data/field_positions.h"
#include "platform/db/db_error.h"
#include <set>

namespace q40 {

namespace {

constexpr int kFeatureDevice = 208;
constexpr int kLastFeatureId = 200;
constexpr int kLogicalCabinets = 4;
constexpr int kVirtualSlots = 6;

void addPlanRow(db::Recordset& plan, int port, const QVariant& device)
{
    plan.addNew();
    plan.setField(F724::port_no, port);
    plan.setField(F724::Device, device);
    plan.setField(F724::tenant1_no, QString());
    plan.setField(F724::tenant2_no, QString());
    plan.update();
}

} // namespace

void Init_NumberPlan()
{
    auto plan = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 724"));
    auto features = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM item_info WHERE (mmc_no = 724 and id <= 200)"));
    auto ranges = ReferenceDatabase().openRecordset(QStringLiteral("SELECT * FROM port_info WHERE syskind = ? ORDER BY start"),
                                                    {gSystemIndex});
    for (; !ranges->eof(); ranges->moveNext()) {
        if (!IsRowApplicable(*ranges))
            continue;
        const QVariant device = ranges->field(QStringLiteral("Device"));
        const int start = ranges->field(QStringLiteral("Start")).toInt();
        if (device.toInt() == kFeatureDevice) {
            if (features->recordCount() > 0)
                features->moveFirst();
            for (; !features->eof(); features->moveNext()) {
                const int id = features->field(QStringLiteral("Id")).toInt();
                if (id < 0 || id > kLastFeatureId || !IsRowApplicable(*features))
                    continue;
                addPlanRow(*plan, start + id, kFeatureDevice);
            }
        } else {
            const int end = ranges->field(QStringLiteral("End")).toInt();
            for (int port = start; port <= end; ++port)
                addPlanRow(*plan, port, device);
        }
    }
}

void Init_VirtualCabinet()
{
    auto places = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 857"));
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
    auto ports = ConfigDatabase().openRecordset(QStringLiteral("SELECT * FROM 8061 ORDER BY port_no"));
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
    const VirtualPortDevices devices(ConfigDatabase());
    for (const int port : virtualPorts) {
        if (const auto device = devices.deviceOf(port))
            SetDeviceCodeWherePresent(ConfigDatabase(), port, *device);
    }
}

} // namespace q40
