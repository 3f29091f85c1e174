#include "dbgen/checks/check_support.h"
#include "dbgen/checks/checks.h"
#include "dbgen/wire_layouts.h"
#include <map>

namespace q40::dbgen {

// The link fetches and sends an MMC by its wire item id (TREE_TEXT.msg_id) and finds the
// record layout in db_info; an item without one is neither stored nor sent. The tree names
// every MMC of the system while the groups declare their tables one by one: an MMC whose table
// the configuration catalogue does not hold yet has nothing to lay out, and is passed over.
// Skipped while db_info has no rows at all.
void checkWireLayouts(const DataSet& data, Problems& problems)
{
    const std::vector<RowRef> layouts = data.reference.rowsOf(QStringLiteral("db_info"));
    if (layouts.empty())
        return;
    std::map<int, std::vector<Applicability>> byItem;
    std::vector<Applicability> all;
    for (const RowRef& l : layouts) {
        byItem[l.number(wireItemColumn(), -1)].push_back(l.applicability());
        all.push_back(l.applicability());

        const QString table = l.text(wireTableColumn());
        const TableSchema* schema = data.templ.catalogue.find(table);
        if (!schema) {
            problems.add(l.origin(), QStringLiteral("db_info row of item %1 names table %2, which the configuration catalogue lacks")
                                         .arg(l.number(wireItemColumn()))
                                         .arg(table));
            continue;
        }
        const int n = l.number(wireCountColumn(), 0);
        if (n > int(schema->fields.size()))
            problems.add(l.origin(), QStringLiteral("db_info row of item %1 carries %2 fields, table %3 has %4")
                                         .arg(l.number(wireItemColumn()))
                                         .arg(n)
                                         .arg(table)
                                         .arg(schema->fields.size()));
    }
    for (const RowRef& row : data.reference.rowsOf(QStringLiteral("TREE_TEXT"))) {
        if (!data.templ.catalogue.find(QString::number(row.number(QStringLiteral("mmc_no"), -1))))
            continue;
        const int item = row.number(QStringLiteral("msg_id"), -1);
        std::vector<Applicability> versionsOf = all;
        versionsOf.push_back(row.applicability());
        FindingsByConfiguration findings;
        for (const Configuration& c : uncovered(row.applicability(), byItem[item], versionBreakpoints(versionsOf)))
            findings.add(row.origin().text(), QStringLiteral("wire item %1 (MMC %2) has no db_info row").arg(item).arg(row.number(QStringLiteral("mmc_no"))), c);
        findings.reportTo(problems);
    }
}

} // namespace q40::dbgen
