/*
 * Cuts a filter text into description and pattern pairs by walking its pieces two at a time.
 */
#include "platform/dialogs/file_filter.h"

namespace q40::dialogs {

QList<FileFilterEntry> parseFileFilter(const QString& filter)
{
    const QStringList parts = filter.split(u'|');
    QList<FileFilterEntry> entries;
    // "All|*.*|" splits into three pieces; the empty third has no partner, so the loop ends after
    // one pair.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FileFilterEntry entry{parts[i].trimmed(), {}};
        for (const QString& glob : parts[i + 1].split(u';'))
            if (!glob.trimmed().isEmpty())
                entry.patterns.append(glob.trimmed());
        if (entry.description.isEmpty() && entry.patterns.isEmpty())
            continue;
        entries.append(entry);
    }
    return entries;
}

} // namespace q40::dialogs
