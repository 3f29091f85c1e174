/*
 * Runs the listed checks over a loaded data set, in list order, and gathers their findings in one
 * Problems object.
 */
#include "dbgen/data_check.h"
#include "dbgen/checks/checks.h"

namespace q40::dbgen {

const std::vector<DataCheck>& dataChecks()
{
    static const std::vector<DataCheck> checks = {
        {QStringLiteral("applicability fields"), checkApplicabilityFields},
        {QStringLiteral("language texts"), checkLanguageTexts},
        {QStringLiteral("MMC tree titles"), checkTreeTitles},
        {QStringLiteral("value-list texts"), checkValueListTexts},
        {QStringLiteral("port ranges"), checkPortRanges},
        {QStringLiteral("number-plan group names"), checkGroupNames},
        {QStringLiteral("card offers"), checkCardOffers},
        {QStringLiteral("sheet layouts"), checkSheetLayouts},
        {QStringLiteral("wire layouts"), checkWireLayouts},
    };
    return checks;
}

void runDataChecks(const DataSet& data, Problems& problems)
{
    for (const DataCheck& check : dataChecks()) {
        // The check fills a list of its own, so its name can be put before each text, as in "[port
        // ranges] ...", without touching what the caller's list already holds.
        Problems found;
        check.run(data, found);
        for (const Problem& p : found.list())
            problems.add(p.where, QStringLiteral("[%1] %2").arg(check.name, p.what));
    }
}

Problems checkDataFolder(const QString& folder)
{
    Problems problems;
    // Problems in loading do not stop the checks; they run over whatever could be read.
    const DataSet data = loadDataSet(folder, problems);
    runDataChecks(data, problems);
    return problems;
}

} // namespace q40::dbgen
