#pragma once
#include "dbgen/applicability.h"
#include "dbgen/problems.h"
#include <QString>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace q40::dbgen {

// Calls `visit` for every configuration the program can be in (country ids 0..46, system 1)
// at each of the given versions, each standing for the versions up to the next one.
void forEachConfiguration(const std::vector<int>& versions, const std::function<void(const Configuration&)>& visit);

// The configurations among those visited at `versions` where `row` applies and none of
// `others` does.
std::vector<Configuration> uncovered(const Applicability& row, const std::vector<Applicability>& others,
                                     const std::vector<int>& versions);

// Collects a finding per configuration and reports each distinct finding once, with the
// countries and versions it was found at ("... (countries 0-46, V4.10-V4.11)"), so that a
// fault in data that applies everywhere gives one line, not forty-seven.
class FindingsByConfiguration {
public:
    void add(const QString& where, const QString& what, const Configuration& at);
    void reportTo(Problems& problems) const;

private:
    struct Seen {
        std::set<int> countries;
        std::set<std::pair<int, int>> versions;  // first and last of each stretch
    };
    std::vector<std::pair<QString, QString>> order_;
    std::map<std::pair<QString, QString>, Seen> seen_;
};

} // namespace q40::dbgen
