#pragma once
#include <QString>
#include <vector>

namespace q40::dbgen {

// The applicability of a reference row, read the way the program's applicability test reads
// it: the row holds for country id c when character c + 1 of `country` is "1", for system s
// when character s of `System` is "1", and for database versions from the first five to the
// last five digits of `Version`, both inclusive.
struct Applicability {
    QString country;
    QString system;
    int firstVersion = 0;
    int lastVersion = 0;

    static Applicability fromFields(const QString& country, const QString& system, const QString& version);

    bool forCountry(int countryId) const;
    bool forSystem(int systemIndex) const;
    bool forVersion(int version) const { return firstVersion <= version && version <= lastVersion; }
    bool appliesAt(int countryId, int systemIndex, int version) const
    {
        return forCountry(countryId) && forSystem(systemIndex) && forVersion(version);
    }
    // Whether some configuration exists at which both rows apply.
    bool overlaps(const Applicability& other) const;
};

// A configuration the program can be in, for checks that must hold in each of them.
// `version` stands for the versions up to `lastVersion`, on which the rows being checked all
// behave alike (see versionBreakpoints).
struct Configuration {
    int countryId;
    int systemIndex;
    int version;
    int lastVersion;
    QString text() const;  // "country 3, V4.10-V4.11"
};

// Country ids in use (0..46), the one system index (1) and the database versions from V1.00
// (the lowest the program selects rows for) to V4.11 (its own).
constexpr int kFirstCountryId = 0;
constexpr int kLastCountryId = 46;
constexpr int kSystemIndex = 1;
constexpr int kLowestVersion = 100;
constexpr int kProgramVersion = 411;

// Versions at which the set of applicable rows can change, given the rows' ranges: the start
// of each stretch of versions within [kLowestVersion, kProgramVersion] on which every given
// row either applies or does not. Checking these versions checks every version.
std::vector<int> versionBreakpoints(const std::vector<Applicability>& rows, const std::vector<int>& extra = {});

// "V4.11" for 411; "V4.10-V4.11" for a range.
QString versionText(int version);
QString versionRangeText(int first, int last);

} // namespace q40::dbgen
