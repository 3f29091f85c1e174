/*
 * Goes once through the rows of lang_table and reports rows without a number, numbers given more
 * than once and rows without English text.
 */
#include "dbgen/checks/checks.h"
#include "dbgen/conventions.h"
#include <map>

namespace q40::dbgen {

void checkLanguageTexts(const DataSet& data, Problems& problems)
{
    std::map<int, Origin> first;
    for (const RowRef& row : data.reference.rowsOf(QStringLiteral("lang_table"))) {
        if (row.isNull(QStringLiteral("lang_id"))) {
            problems.add(row.origin(), QStringLiteral("lang_table row without lang_id"));
            continue;
        }
        const int id = row.number(QStringLiteral("lang_id"));
        // emplace leaves an existing entry as it is, so a third row with number 12 is reported
        // against the first one, not the second.
        const auto [it, added] = first.emplace(id, row.origin());
        if (!added)
            problems.add(row.origin(), QStringLiteral("text %1 is already given at %2; only the first row of a number is read")
                                           .arg(id)
                                           .arg(it->second.text()));
        if (row.text(englishColumn()).trimmed().isEmpty())
            problems.add(row.origin(), QStringLiteral("text %1 has no English text (the fall-back of every language)").arg(id));
    }
}

} // namespace q40::dbgen
