#include "convert/layout_check.h"
#include "convert/conversion_steps.h"
#include "core/globals.h"
#include "core/version_text.h"
#include "platform/db/database.h"
#include "shell/targets.h"

#include <set>

namespace q40 {

namespace convert {

QString LayoutMismatch(db::Database& file, int version, int to)
{
    std::set<int> seen;
    for (const ConversionStep* step : PlanChain(version, to).steps) {
        for (const StepAction& action : step->actions) {
            // The first re-creation reads the file's own table; later ones read the template's.
            if (action.kind != ActionKind::Copy || !seen.insert(action.table).second || action.createsTable)
                continue;
            const QString name = QString::number(action.table);
            if (!file.tableExists(name))
                continue;
            const int expected = FieldCountAt(action.table, version);
            const int fields = int(file.tableDef(name).fields.size());
            if (fields < expected || (fields > expected && !RecreatedBefore(action.table, version)))
                return QStringLiteral("Table %1 has %2 fields; at V%3 it has %4.")
                    .arg(name)
                    .arg(fields)
                    .arg(VersionText(version))
                    .arg(expected);
        }
    }
    return {};
}

} // namespace convert

QString ConversionLayoutMismatch(int fromVersion, int toVersion)
{
    return gDbConfig ? convert::LayoutMismatch(*gDbConfig, fromVersion, toVersion) : QString();
}

} // namespace q40
