#include "dbgen/checks/checks.h"
#include "dbgen/conventions.h"
#include <map>

namespace q40::dbgen {

// A chosen text is turned back into its code by finding the first applicable row of the MMC
// with that text (without regard to case). Two codes of one MMC with the same text in one
// language would read back as the first code whichever was chosen, so within an MMC the texts
// of rows that can apply together must differ, language by language.
void checkValueListTexts(const DataSet& data, Problems& problems)
{
    std::map<int, std::vector<RowRef>> byMmc;
    for (const RowRef& row : data.reference.rowsOf(QStringLiteral("item_select")))
        byMmc[row.number(QStringLiteral("mmc_no"), -1)].push_back(row);

    for (const auto& [mmc, rows] : byMmc) {
        std::vector<Applicability> applies;
        for (const RowRef& r : rows)
            applies.push_back(r.applicability());
        for (size_t i = 0; i < rows.size(); ++i) {
            for (size_t j = i + 1; j < rows.size(); ++j) {
                const int idA = rows[i].number(QStringLiteral("text_id"), -1);
                const int idB = rows[j].number(QStringLiteral("text_id"), -1);
                if (idA == idB || !applies[i].overlaps(applies[j]))
                    continue;
                QStringList same;
                QString text;
                for (const QString& language : languageColumns()) {
                    const QString a = rows[i].text(language);
                    if (a.isEmpty() || a.compare(rows[j].text(language), Qt::CaseInsensitive) != 0)
                        continue;
                    same << language;
                    if (text.isEmpty())
                        text = a;
                }
                if (same.isEmpty())
                    continue;
                const QString where = same.size() == languageColumns().size() ? QStringLiteral("every language")
                                                                              : same.join(QLatin1String(", "));
                problems.add(rows[j].origin(), QStringLiteral("MMC %1: text_id %2 and text_id %3 (%4) both read '%5' in %6")
                                                   .arg(mmc)
                                                   .arg(idB)
                                                   .arg(idA)
                                                   .arg(rows[i].origin().text(), text, where));
            }
        }
    }
}

} // namespace q40::dbgen
