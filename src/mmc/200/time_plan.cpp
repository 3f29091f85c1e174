/*
 * Converts the times of the MMC 219 sheet between one stored text and separate hour and minute
 * texts, with empty texts for a time not set.
 */
#include "mmc/200/time_plan.h"

namespace q40 {

namespace {

QString lastTwo(const QString& text)
{
    // "5" becomes "005", then "05"; of a longer text only the end stays.
    return (QStringLiteral("00") + text).right(2);
}

} // namespace

TimeOfDay SplitStoredTime(const QString& stored)
{
    const QString text = stored.trimmed();
    if (text.size() < 3)
        return {};
    if (text.size() == 4)
        return {text.left(2), text.mid(2, 2)};
    return {text.left(1), text.mid(1, 2)};
}

QString JoinTime(const QString& hours, const QString& minutes)
{
    if (hours.isEmpty() || minutes.isEmpty())
        return {};
    return lastTwo(hours) + lastTwo(minutes);
}

QString TwoCharacterValue(const QString& text)
{
    return text.size() == 1 ? QStringLiteral("0") + text : text;
}

} // namespace q40
