#pragma once
#include <QString>
#include <set>

namespace q40 {

// "0-5, 7, 9-10": the numbers as runs of consecutive values, in ascending order.
QString NumberRuns(const std::set<int>& numbers);

} // namespace q40
