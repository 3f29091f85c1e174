/*
 * Builds the small text pieces of a printed line by padding and joining, with no state of its own.
 * The padding functions all rest on Spaces, which turns a negative count into no padding, so
 * overlong texts and kUnpadded need no special case.
 */
#include "print/print_text.h"
#include "platform/vb/runtime.h"

namespace q40::print {

QString Spaces(int count)
{
    return count > 0 ? QString(count, QLatin1Char(' ')) : QString();
}

QString PadRight(const QString& text, int width)
{
    // "Name" in width 6 gets two spaces; with kUnpadded the count is -5 and nothing is added.
    return text + Spaces(width - int(text.size()));
}

QString AlignRight(const QString& text, int width)
{
    return Spaces(width - int(text.size())) + text;
}

QString TwoDigit(const QString& text)
{
    const QString withZero = QLatin1Char('0') + text;
    return withZero.right(2);
}

QString RangeValue(const QString& from, const QString& to)
{
    if (!from.isEmpty() && !to.isEmpty())
        return from + QLatin1Char('-') + to;
    return from.isEmpty() ? to : from;
}

QString TimeOf(const QString& hour, const QString& minute)
{
    // Empty cells are ruled out first because TwoDigit would turn one into "0". Hour "8" and
    // minute "5" give "(08:05)".
    if (hour.isEmpty() || minute.isEmpty())
        return QStringLiteral("(  :  )");
    return QLatin1Char('(') + TwoDigit(hour) + QLatin1Char(':') + TwoDigit(minute) + QLatin1Char(')');
}

QString NumberPrefix(const QString& number)
{
    // "201" gives "( 201) ", seven characters, as wide as kContinuationIndent; a number longer
    // than four characters makes the prefix wider.
    return QLatin1Char('(') + AlignRight(number, 4) + QStringLiteral(") ");
}

QString GroupHeading(const QString& label, const QString& text)
{
    return QStringLiteral("( ") + label + QStringLiteral(": ") + vb::Trim(text) + QStringLiteral(" )");
}

QString EntryInBrackets(const QString& entry)
{
    return QLatin1Char('[') + AlignRight(entry, 2) + QStringLiteral("] ");
}

QString EntryInParentheses(const QString& entry)
{
    return QLatin1Char('(') + AlignRight(entry, 2) + QStringLiteral(") ");
}

QString LabelItem(const QString& label, const QString& value, const ItemWidths& widths)
{
    // With widths 5, 3 and 12, "Tone" and "2" give "Tone : 2  ", ten characters, and two more
    // spaces fill the whole.
    const QString item = PadRight(label, widths.label) + QStringLiteral(": ") + PadRight(value, widths.value);
    return PadRight(item, widths.whole);
}

bool HoldsMoreThanSpaces(const QString& text)
{
    for (const QChar ch : text) {
        // Just the space character is passed over, so a tab counts as content; an empty text gives
        // false.
        if (ch != QLatin1Char(' '))
            return true;
    }
    return false;
}

} // namespace q40::print
