#include "shell/number_plan.h"
#include "core/applicability.h"
#include "core/code_tables.h"
#include "core/globals.h"
#include "core/open_database.h"
#include "platform/db/db_error.h"

namespace q40 {

namespace {

constexpr int kFeatureDevice = 208;
constexpr int kLastFeatureId = 200;
constexpr int kLogicalCabinets = 4;
constexpr int kVirtualSlots = 6;

void addPlanRow(db::Recordset& plan, int port, const QVariant& device)
{
    plan.addNew();
    plan.setField(0, port);
    plan.setField(1, device);
    plan.setField(2, QString());
    plan.setField(3, QString());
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
            places->setField(0, lpno);
            places->setField(1, slot);
            places->setField(2, gVcDefaultCard[lpno][slot]);
            places->setField(3, 0);
            places->update();
        }
    }
    places->close();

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
            ports->findFirst(db::Criteria::eq(QStringLiteral("port_no"), port));
            if (!ports->noMatch())
                continue;  // present already; it still counts for the index of the next
            ports->addNew();
            ports->setField(0, port);
            ports->setField(1, ranges->field(QStringLiteral("Device")));
            ports->setField(2, ranges->field(QStringLiteral("cabinet")));
            ports->setField(3, ranges->field(QStringLiteral("slot")));
            ports->setField(4, index);
            ports->update();
        }
    }
}

} // namespace q40
