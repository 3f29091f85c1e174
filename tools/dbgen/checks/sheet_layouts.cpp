#include "dbgen/checks/check_support.h"
#include "dbgen/checks/checks.h"
#include <map>

namespace q40::dbgen {

namespace {
constexpr int kOfferedBits = 1 | 2 | 4 | 8;  // tree, print to file, upload, download
} // namespace

// A sheet is laid out from its sheet_draw row; an MMC that the tree offers without one opens
// as an error message. A row whose flag offers the MMC nowhere (not in the tree, not for print
// to file, upload or download: an item that travels only beside others) needs no sheet, and a row
// without a sheet may offer nothing. While sheet_draw has no rows at all (before the layouts are
// written) the check is skipped.
void checkSheetLayouts(const DataSet& data, Problems& problems)
{
    const std::vector<RowRef> layouts = data.reference.rowsOf(QStringLiteral("sheet_draw"));
    if (layouts.empty())
        return;
    std::map<int, std::vector<Applicability>> byMmc;
    std::vector<Applicability> all;
    for (const RowRef& l : layouts) {
        byMmc[l.number(QStringLiteral("mmc_no"), -1)].push_back(l.applicability());
        all.push_back(l.applicability());
    }
    for (const RowRef& row : data.reference.rowsOf(QStringLiteral("TREE_TEXT"))) {
        if ((row.number(QStringLiteral("flag"), 0) & kOfferedBits) == 0)
            continue;
        const int mmc = row.number(QStringLiteral("mmc_no"), -1);
        std::vector<Applicability> versionsOf = all;
        versionsOf.push_back(row.applicability());
        const std::vector<Configuration> missing =
            uncovered(row.applicability(), byMmc[mmc], versionBreakpoints(versionsOf));
        FindingsByConfiguration findings;
        for (const Configuration& c : missing)
            findings.add(row.origin().text(), QStringLiteral("MMC %1 has no sheet_draw row").arg(mmc), c);
        findings.reportTo(problems);
    }
}

} // namespace q40::dbgen
