#include "dbgen/checks/checks.h"
#include "convert/conversion_steps.h"
#include "core/version_text.h"

namespace q40::dbgen {

namespace {

// The conversion of old files re-creates a table from the template and carries fields 0..last
// over. A field that older files had and a later step does not carry is re-set there: before
// that version its position held something else.
struct Recreation {
    int version;
    int lastField;  // -1: the step creates the table
};

std::vector<Recreation> recreationsOf(const QString& table)
{
    std::vector<Recreation> out;
    for (const convert::ConversionStep& step : convert::ConversionSteps())
        for (const convert::StepAction& action : step.actions)
            if (action.kind == convert::ActionKind::Copy && QString::number(action.table) == table)
                out.push_back({step.version, action.createsTable ? -1 : action.lastField});
    return out;
}

// The version from which position `p` holds what it holds now: the last step that re-sets a
// field older files had there; 0 when the field's meaning never changed.
int meaningSince(const std::vector<Recreation>& recreations, int p)
{
    int since = 0;
    bool existed = false;
    for (const Recreation& r : recreations) {
        if (existed && p > r.lastField)
            since = r.version;
        existed = existed || p <= r.lastField;
    }
    return since;
}

bool recreatedAt(const std::vector<Recreation>& recreations, int p, int version)
{
    for (const Recreation& r : recreations)
        if (r.version == version && p > r.lastField)
            return true;
    return false;
}

} // namespace

void checkFieldVersions(const DataSet& data, Problems& problems)
{
    for (const TableSchema& table : data.templ.catalogue.tables()) {
        const std::vector<Recreation> recreations = recreationsOf(table.name);
        for (size_t i = 0; i < table.fields.size(); ++i) {
            const FieldSchema& field = table.fields[i];
            const int p = int(i);
            const int since = meaningSince(recreations, p);
            if (since > 0 && field.since != since)
                problems.add(field.origin, QStringLiteral("field %1 (%2) of table %3 is re-set by the conversion to V%4 and "
                                                          "holds another value in older files: declare since=%5")
                                               .arg(p)
                                               .arg(field.def.name, table.name, VersionText(since))
                                               .arg(since));
            else if (field.since > 0 && since == 0 && !recreatedAt(recreations, p, field.since))
                problems.add(field.origin, QStringLiteral("field %1 (%2) of table %3 says since=%4, but no conversion "
                                                          "step re-creates it at V%5")
                                               .arg(p)
                                               .arg(field.def.name, table.name)
                                               .arg(field.since)
                                               .arg(VersionText(field.since)));
        }
    }
}

} // namespace q40::dbgen
