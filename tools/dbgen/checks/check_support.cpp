/*
 * Walks data checks through countries and version stretches, and folds what they find into short
 * reports. A visited configuration stands for a whole stretch of versions, which
 * FindingsByConfiguration gathers per distinct finding and joins again when it reports.
 */
#include "dbgen/checks/check_support.h"
#include "core/number_runs.h"

namespace q40::dbgen {

void forEachConfiguration(const std::vector<int>& versions, const std::function<void(const Configuration&)>& visit)
{
    for (size_t i = 0; i < versions.size(); ++i) {
        // `versions` must ascend. 100 and 410 give the stretches 100..409 and
        // 410..kProgramVersion; an empty list visits nothing.
        const int last = i + 1 < versions.size() ? versions[i + 1] - 1 : kProgramVersion;
        for (int country = kFirstCountryId; country <= kLastCountryId; ++country)
            visit({country, kSystemIndex, versions[i], last});
    }
}

std::vector<Configuration> uncovered(const Applicability& row, const std::vector<Applicability>& others,
                                     const std::vector<int>& versions)
{
    std::vector<Configuration> out;
    forEachConfiguration(versions, [&](const Configuration& c) {
        if (!row.appliesAt(c.countryId, c.systemIndex, c.version))
            return;
        // The return leaves only the lambda: one covering row settles this configuration and the
        // walk goes on.
        for (const Applicability& o : others)
            if (o.appliesAt(c.countryId, c.systemIndex, c.version))
                return;
        out.push_back(c);
    });
    return out;
}

void FindingsByConfiguration::add(const QString& where, const QString& what, const Configuration& at)
{
    const auto key = std::make_pair(where, what);
    auto it = seen_.find(key);
    if (it == seen_.end()) {
        // order_ keeps findings in the order they were first seen, which the sorted map would
        // lose.
        order_.push_back(key);
        it = seen_.emplace(key, Seen{}).first;
    }
    // Countries and stretches are collected separately, so the report gives the union of each, not
    // their pairs.
    it->second.countries.insert(at.countryId);
    it->second.versions.insert({at.version, at.lastVersion});
}

void FindingsByConfiguration::reportTo(Problems& problems) const
{
    for (const auto& key : order_) {
        const Seen& s = seen_.at(key);
        // Adjacent stretches read as one: V1.00-V4.09 and V4.10-V4.11 give V1.00-V4.11.
        QStringList versions;
        int first = -1;
        int last = -1;
        for (const auto& [from, to] : s.versions) {
            // Works because the set is sorted by first version. Only stretches that touch are
            // joined; a gap starts a new range.
            if (first >= 0 && from == last + 1) {
                last = to;
                continue;
            }
            if (first >= 0)
                versions << versionRangeText(first, last);
            first = from;
            last = to;
        }
        // The last range is still open when the loop ends.
        if (first >= 0)
            versions << versionRangeText(first, last);
        problems.add(key.first, QStringLiteral("%1 (countries %2, %3)")
                                    .arg(key.second, NumberRuns(s.countries), versions.join(QLatin1String(", "))));
    }
}

} // namespace q40::dbgen
