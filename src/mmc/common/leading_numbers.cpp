/*
 * Reads the number at the start of a text and bounds it so that long input cannot overflow.
 */
#include "mmc/common/leading_numbers.h"
#include <limits>

namespace q40 {

int LeadingDigits(const QString& text)
{
    int i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    long long value = 0;
    for (; i < text.size() && text.at(i).isDigit() && text.at(i).unicode() < 128; ++i) {
        value = value * 10 + (text.at(i).unicode() - '0');
        // Checked after each digit: value never exceeds the int maximum before the next
        // multiplication, so the long long cannot overflow.
        if (value > std::numeric_limits<int>::max())
            return std::numeric_limits<int>::max();
    }
    return int(value);
}

long long LeadingNumber(const QString& text)
{
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    const int digitsFrom = end;
    // Eighteen digits always fit a long long; digits after them are ignored.
    while (end < t.size() && t[end].isDigit() && end - digitsFrom < 18)
        ++end;
    if (end == digitsFrom)
        return 0;
    return t.left(end).toLongLong();
}

} // namespace q40
