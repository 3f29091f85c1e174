/*
 * Decides for which countries, systems and versions reference rows hold, and whether two rows can
 * hold together. fromFields turns a row's text fields into flags and a version range, which the
 * tests then read. versionBreakpoints reduces many ranges to the few versions worth checking.
 */
#include "dbgen/applicability.h"
#include <algorithm>
#include <set>

namespace q40::dbgen {

namespace {

// The whole text must be a number: 00411 gives 411, while empty text or 4a gives 0.
int leadingNumber(const QString& text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    return ok ? v : 0;
}

bool flagsOverlap(const QString& a, const QString& b)
{
    // Flags beyond the shorter text count as unset: 0110 and 001 meet at index 2.
    const int n = std::min(a.size(), b.size());
    for (int i = 0; i < n; ++i)
        if (a[i] == QLatin1Char('1') && b[i] == QLatin1Char('1'))
            return true;
    return false;
}

} // namespace

Applicability Applicability::fromFields(const QString& country, const QString& system, const QString& version)
{
    Applicability a;
    a.country = country.trimmed();
    a.system = system.trimmed();
    const QString v = version.trimmed();
    // 0010000411 gives 100 and 411. With five digits or fewer the last version is 0, so no version
    // from 100 up applies.
    a.firstVersion = leadingNumber(v.left(5));
    a.lastVersion = leadingNumber(v.mid(5, 5));
    return a;
}

bool Applicability::forCountry(int countryId) const
{
    return countryId >= 0 && countryId < country.size() && country[countryId] == QLatin1Char('1');
}

bool Applicability::forSystem(int systemIndex) const
{
    return systemIndex >= 1 && systemIndex <= system.size() && system[systemIndex - 1] == QLatin1Char('1');
}

bool Applicability::overlaps(const Applicability& other) const
{
    return flagsOverlap(country, other.country) && flagsOverlap(system, other.system)
           && std::max(firstVersion, other.firstVersion) <= std::min(lastVersion, other.lastVersion);
}

QString Configuration::text() const
{
    return QStringLiteral("country %1, %2").arg(countryId).arg(versionRangeText(version, lastVersion));
}

std::vector<int> versionBreakpoints(const std::vector<Applicability>& rows, const std::vector<int>& extra)
{
    std::set<int> points{kLowestVersion};
    auto add = [&](int v) {
        if (v >= kLowestVersion && v <= kProgramVersion)
            points.insert(v);
    };
    for (const Applicability& a : rows) {
        add(a.firstVersion);
        // A row stops applying one version after its last. Ranges 100-245 and 246-411 give 100 and
        // 246; 412 is dropped as too high, and the set sorts and merges duplicates.
        add(a.lastVersion + 1);
    }
    for (int v : extra)
        add(v);
    return {points.begin(), points.end()};
}

QString versionText(int version)
{
    // The minor part is padded to two digits, so 405 reads V4.05.
    return QStringLiteral("V%1.%2").arg(version / 100).arg(version % 100, 2, 10, QLatin1Char('0'));
}

} // namespace q40::dbgen

namespace q40::dbgen {

QString versionRangeText(int first, int last)
{
    return first == last ? versionText(first) : versionText(first) + QLatin1Char('-') + versionText(last);
}

} // namespace q40::dbgen
