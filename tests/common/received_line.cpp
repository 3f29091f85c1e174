/*
 * Checks the sequence of progress lines against the program's own text, turned into a pattern, and
 * reports the first rule that is broken together with the lines seen.
 */
#include "common/received_line.h"
#include "core/lang.h"
#include <QRegularExpression>
#include <set>

namespace q40::test {

::testing::AssertionResult FollowsADrippingReply(const QStringList& lines, int byteSteps, int seconds)
{
    const QString all = lines.join(QStringLiteral(" | "));
    // The text's own words taken literally, its two places as numbers.
    QString pattern = QRegularExpression::escape(LoadTitleString(30200));
    // The text was escaped as a whole, so its places have to be searched for in escaped form too.
    // Captures are numbered by position, so the bytes must stand before the seconds in the text.
    for (const QString& place : {QRegularExpression::escape(QStringLiteral("%1")), QRegularExpression::escape(QStringLiteral("%2"))})
        pattern.replace(place, QStringLiteral("(\\d+)"));
    const QRegularExpression line(QLatin1Char('^') + pattern + QLatin1Char('$'));
    if (lines.isEmpty())
        return ::testing::AssertionFailure() << "no line was shown";
    qint64 lastBytes = 0;
    qint64 lastSeconds = 0;
    std::set<qint64> counts;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = line.match(lines[i]);
        if (!m.hasMatch())
            return ::testing::AssertionFailure() << "not a line of bytes and seconds: " << lines[i].toStdString();
        const qint64 bytes = m.captured(1).toLongLong();
        const qint64 secs = m.captured(2).toLongLong();
        if (i == 0 && (bytes != 0 || secs != 0))
            return ::testing::AssertionFailure() << "the first line is not at nothing: " << all.toStdString();
        // Equal counts are allowed, since a line may be shown again when only one of the two
        // numbers has moved.
        if (bytes < lastBytes || secs < lastSeconds)
            return ::testing::AssertionFailure() << "a count went back: " << all.toStdString();
        lastBytes = bytes;
        lastSeconds = secs;
        // Zero is left out and repeats count once: 0, 100, 100, 250 makes two steps.
        if (bytes > 0)
            counts.insert(bytes);
    }
    if (int(counts.size()) < byteSteps)
        return ::testing::AssertionFailure() << "the bytes took " << counts.size() << " values: " << all.toStdString();
    if (lastSeconds < seconds)
        return ::testing::AssertionFailure() << "the seconds reached " << lastSeconds << ": " << all.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace q40::test
