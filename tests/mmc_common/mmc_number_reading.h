#pragma once
#include <QString>
#include <set>
#include <vector>

namespace q40::test {

// One place where a source names an MMC by its number, and how.
struct MmcNumberUse {
    int line = 0;
    int mmc = 0;
    const char* how = "";
};

// Where a number of `mmcs` stands as an MMC in one source: in a statement that names an MMC, in a
// constant table, compared, as a call's argument or a subscript, inside a name (kPos806Card,
// F724::device, ReportOfMmc_512) or as a table in a string (SQL text, a table's name or its
// field). Numbers that read like MMC numbers without being one are left out: versions (compared
// with a version, or in a name after Version, From, Before ...), language texts (kText...,
// kTitle...), the geometry, timing and text arguments of the calls that take them, operands of
// sums and products, and numbers written with a leading zero.
std::vector<MmcNumberUse> MmcNumbersIn(const QString& source, const std::set<int>& mmcs);

} // namespace q40::test
