#include "core/number_runs.h"
#include <QStringList>

namespace q40 {

QString NumberRuns(const std::set<int>& numbers)
{
    QStringList runs;
    for (auto it = numbers.begin(); it != numbers.end();) {
        const int first = *it;
        int last = first;
        for (++it; it != numbers.end() && *it == last + 1; ++it)
            last = *it;
        runs << (first == last ? QString::number(first) : QStringLiteral("%1-%2").arg(first).arg(last));
    }
    return runs.join(QLatin1String(", "));
}

} // namespace q40
