/*
 * Fills table 724 of a new file from the port ranges of the reference database. An applicable
 * range of the current system gives its rows directly, except the feature range, whose rows come
 * from the list of feature numbers. Nothing is cleared first and no transaction is opened here:
 * CreateConfigurationFile holds one around this and the other filling steps.
 */
#include "shell/number_plan.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/open_database.h"
#include "data/field_positions.h"

namespace q40 {

namespace {

constexpr int kFeatureDevice = 208;
constexpr int kLastFeatureId = 200;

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
            // The feature list is queried once, so a second feature range must start it over; an
            // empty list has no first record.
            if (features->recordCount() > 0)
                features->moveFirst();
            for (; !features->eof(); features->moveNext()) {
                const int id = features->field(QStringLiteral("Id")).toInt();
                if (id < 0 || id > kLastFeatureId || !IsRowApplicable(*features))
                    continue;
                // The id is an offset into the block: start 500 with id 12 gives port 512.
                addPlanRow(*plan, start + id, kFeatureDevice);
            }
        } else {
            // Both ends count: 201 to 203 gives three rows, and an end below the start gives none.
            const int end = ranges->field(QStringLiteral("End")).toInt();
            for (int port = start; port <= end; ++port)
                addPlanRow(*plan, port, device);
        }
    }
}

} // namespace q40
