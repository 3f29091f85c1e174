/*
 * Reads numbers leniently and fetches message texts for the editing rules.
 */
#include "rules/rule_text.h"
#include "core/lang.h"
#include <limits>

namespace q40::rules {

// The text "  -12a" gives -12: blanks, sign and digits are taken in that order, and reading stops
// at the first other character.
qint64 LeadingNumber(const QString& text)
{
    int i = 0;
    const int n = int(text.size());
    while (i < n && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // Below this limit, another value * 10 + 9 still fits in 64 bits. Once it is reached, further
    // digits are skipped over and the value stays put.
    constexpr qint64 limit = std::numeric_limits<qint64>::max() / 10 - 1;
    qint64 value = 0;
    for (; i < n && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i) {
        if (value < limit)
            value = value * 10 + (text.at(i).unicode() - '0');
    }
    return negative ? -value : value;
}

QString RuleText(int textId)
{
    return LoadTitleString(textId);
}

} // namespace q40::rules
