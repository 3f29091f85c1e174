/*
 * Formats and searches the collected problems, which stay in the order they were added.
 */
#include "dbgen/problems.h"

namespace q40::dbgen {

QString Origin::text() const
{
    return line > 0 ? QStringLiteral("%1:%2").arg(file).arg(line) : file;
}

void Problems::add(const QString& where, const QString& what)
{
    list_.push_back({where, what});
}

QStringList Problems::lines() const
{
    QStringList out;
    // An empty place drops the colon as well.
    for (const Problem& p : list_)
        out << (p.where.isEmpty() ? p.what : p.where + QStringLiteral(": ") + p.what);
    return out;
}

bool Problems::mentions(const QString& fragment) const
{
    for (const Problem& p : list_)
        if (p.where.contains(fragment) || p.what.contains(fragment))
            return true;
    return false;
}

} // namespace q40::dbgen
