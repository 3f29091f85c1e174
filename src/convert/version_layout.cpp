#include "convert/version_layout.h"
#include "convert/conversion_steps.h"
#include "core/globals.h"
#include "platform/db/database.h"

namespace q40::convert {

namespace {

// Layouts that the copies do not tell. The V4.11 step copies only the first eight fields of
// table 820 (the template's defaults come back in fields 8 and 9), while the address list of
// V2.69 to V4.10 holds ten: its second text is field 9.
struct KnownLayout {
    int table;
    int fromVersion;
    int toVersion;
    int fields;
};
constexpr KnownLayout kKnownLayouts[] = {{820, 269, 410, 10}};

} // namespace

bool IsKnownLayout(int version)
{
    return kOldestKnownLayout <= version && version <= kProgramVersion;
}

TableHolding HoldingAt(int table, int version)
{
    for (const KnownLayout& layout : kKnownLayouts)
        if (layout.table == table && layout.fromVersion <= version && version <= layout.toVersion)
            return {Holding::Fields, layout.fields};
    for (const ConversionStep& step : ConversionSteps()) {
        // A file has had every step whose range of versions lies below its own.
        if (step.lastFrom < version)
            continue;
        for (const StepAction& action : step.actions) {
            if (action.table != table)
                continue;
            if (action.kind == ActionKind::Replace)
                return {Holding::Replaced};
            if (action.kind == ActionKind::Copy)
                return action.createsTable ? TableHolding{Holding::Absent} : TableHolding{Holding::Fields, action.lastField + 1};
        }
    }
    return {};
}

TableHolding HoldingAt(const QString& table, int version)
{
    bool number = false;
    const int n = table.toInt(&number);
    return number && QString::number(n) == table ? HoldingAt(n, version) : TableHolding{};
}

bool RecreatedBefore(int table, int version)
{
    for (const ConversionStep& step : ConversionSteps()) {
        if (step.lastFrom >= version)
            break;
        for (const StepAction& action : step.actions)
            if (action.table == table && (action.kind == ActionKind::Copy || action.kind == ActionKind::Replace))
                return true;
    }
    return false;
}

std::vector<ExpectedTable> LayoutOfVersion(db::Database& templateDb, int version)
{
    std::vector<ExpectedTable> layout;
    for (const QString& name : templateDb.tableNames()) {
        const TableHolding at = HoldingAt(name, version);
        ExpectedTable table{name, at.holding, at.fields};
        if (at.holding == Holding::Template || at.holding == Holding::Fields) {
            const int templateFields = int(templateDb.tableDef(name).fields.size());
            if (at.holding == Holding::Template)
                table.fields = templateFields;
            else if (RecreatedBefore(name.toInt(), version))
                table.convertedFields = templateFields;
        }
        layout.push_back(table);
    }
    return layout;
}

} // namespace q40::convert
