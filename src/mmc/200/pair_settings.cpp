// What a station pair hands over: the per-port settings of one station copied to its partner.
#include "core/open_database.h"
#include "core/port_lookup.h"
#include "data/field_positions.h"
#include "mmc/200/group_200.h"
#include "platform/db/database.h"
#include <array>

namespace q40 {

// Copies in one direction, from number1 to number2, and updates table by table, so a table skipped
// for a missing record does not stop the later ones. Both numbers are resolved within `tenant`,
// and a negative port for either means nothing is copied.
void CheckPortInUse(const QString& number1, const QString& number2, int tenant)
{
    struct PerPortTable {
        const char* name;
        bool ringOptionOnly;  // table 100 hands over its ring option only
        bool perTenant;     // one record per tenant and port
    };
    static constexpr std::array<PerPortTable, 7> kTables = {{
        {"100", true, false},
        {"102", false, false},
        {"301", false, false},
        {"310", false, false},
        {"614", false, false},
        {"741", false, true},
        {"743", false, false},
    }};
    for (const PerPortTable& table : kTables) {
        const int from = GetPortOfNumber(number1, tenant);
        const int to = GetPortOfNumber(number2, tenant);
        if (from < 0 || to < 0)
            continue;
        QString sql = QStringLiteral("SELECT * FROM %1 WHERE port_no = ?").arg(QLatin1String(table.name));
        QVariantList fromKey{from};
        QVariantList toKey{to};
        // The values must follow the order of the placeholders: port_no first, then tenant_no
        // where the table has one.
        if (table.perTenant) {
            sql += QStringLiteral(" and tenant_no = ?");
            fromKey << tenant;
            toKey << tenant;
        }
        auto source = ConfigDatabase().openRecordset(sql, fromKey);
        auto target = ConfigDatabase().openRecordset(sql, toKey);
        // Only existing records are updated; none is added for the target.
        if (source->eof() || target->eof())
            continue;
        target->edit();
        if (table.ringOptionOnly) {
            target->setField(F100::ring_option, source->field(F100::ring_option));
        } else {
            // Starts at 1 so that field 0 of the target keeps its own value, and stops at the
            // shorter of the two field counts.
            for (int f = 1; f < source->fieldCount() && f < target->fieldCount(); ++f)
                target->setField(f, source->field(f));
        }
        target->update();
    }
}

} // namespace q40
