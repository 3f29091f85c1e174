#include "dbgen/checks/check_support.h"
#include "dbgen/checks/checks.h"
#include "dbgen/conventions.h"

namespace q40::dbgen {

// The number-plan sheet (MMC 724) offers its groups from the MMC's value list and finds a
// group's ports by the English text of the chosen entry in port_info.grp_name. So wherever a
// group entry applies, port ranges of that name must apply too.
void checkGroupNames(const DataSet& data, Problems& problems)
{
    const std::vector<RowRef> ports = data.reference.rowsOf(QStringLiteral("port_info"));
    std::vector<Applicability> all;
    for (const RowRef& p : ports)
        all.push_back(p.applicability());

    for (const RowRef& row : data.reference.rowsOf(QStringLiteral("item_select"))) {
        if (row.number(QStringLiteral("mmc_no"), -1) != 724)
            continue;
        const QString name = row.text(englishColumn()).trimmed();
        const Applicability applies = row.applicability();
        std::vector<Applicability> named;
        for (const RowRef& p : ports)
            if (p.number(QStringLiteral("syskind"), -1) == kSystemIndex
                && p.text(QStringLiteral("grp_name")).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                named.push_back(p.applicability());

        std::vector<Applicability> versionsOf = all;
        versionsOf.push_back(applies);
        const std::vector<Configuration> missing = uncovered(applies, named, versionBreakpoints(versionsOf));
        if (missing.empty())
            continue;
        if (named.empty()) {
            problems.add(row.origin(), QStringLiteral("group '%1' (text_id %2) is no grp_name of port_info")
                                           .arg(name)
                                           .arg(row.number(QStringLiteral("text_id"))));
            continue;
        }
        FindingsByConfiguration findings;
        for (const Configuration& c : missing)
            findings.add(row.origin().text(), QStringLiteral("group '%1' (text_id %2) has no port_info range that applies").arg(name).arg(row.number(QStringLiteral("text_id"))), c);
        findings.reportTo(problems);
    }
}

} // namespace q40::dbgen
