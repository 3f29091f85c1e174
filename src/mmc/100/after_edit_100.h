#pragma once

namespace q40 {

// The after-edit rules that the station sheets of the 100 group cannot take from the rule
// tables: MMC 102 (forward type and destinations), 115 (message code and its text), 118
// (forward destinations, the same shape as the 306 sheet, which shares the rule) and 120
// (the count of column 7). Registered once with the editing rules.
void RegisterAfterEditRules_100();

} // namespace q40
