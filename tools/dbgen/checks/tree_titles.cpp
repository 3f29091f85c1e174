#include "dbgen/checks/checks.h"
#include "dbgen/conventions.h"

namespace q40::dbgen {

// The tree reads an MMC's number from the first characters of its title (the number layout,
// the user-mode test), so every title in every language must begin with the number.
void checkTreeTitles(const DataSet& data, Problems& problems)
{
    for (const RowRef& row : data.reference.rowsOf(QStringLiteral("TREE_TEXT"))) {
        const int mmc = row.number(QStringLiteral("mmc_no"), -1);
        const QString number = QString::number(mmc);
        if (row.text(englishColumn()).trimmed().isEmpty())
            problems.add(row.origin(), QStringLiteral("MMC %1 has no English title").arg(mmc));
        for (const QString& language : languageColumns()) {
            const QString title = row.text(language);
            if (title.isEmpty())
                continue;
            const bool startsWithNumber = title.startsWith(number)
                                          && (title.size() == number.size() || !title[number.size()].isDigit());
            if (!startsWithNumber)
                problems.add(row.origin(), QStringLiteral("the %1 title '%2' does not begin with its MMC number %3")
                                               .arg(language, title, number));
        }
        const int group = row.number(QStringLiteral("mmc_group"), 0);
        if (group < 1 || group > 8)
            problems.add(row.origin(), QStringLiteral("MMC %1: mmc_group %2 is not a tree group (1..8)").arg(mmc).arg(group));
    }
}

} // namespace q40::dbgen
