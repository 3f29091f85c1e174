#pragma once
#include "rules/mmc_rules.h"

namespace q40 {

// The editing rules of the 100 group's sheets that the rule tables cannot express, each kept in
// its MMC's description: MMC 100 and 102 (an edit goes to the paired station's row too), 102
// (forward type and destinations), 105 (dial strings), 115 (message code, text and times), 118
// (forward destinations), 120 (the count of column 7) and 121 (its option list).
MmcEditRules RulesOf100();
MmcEditRules RulesOf102();
MmcEditRules RulesOf105();
MmcEditRules RulesOf115();
MmcEditRules RulesOf118();
MmcEditRules RulesOf120();
MmcEditRules RulesOf121();

// Station cells in the even columns 2 to 8 of the line type, a dial text right of each, which a
// station number leaves empty (MMC 118, and the same shape of the 306 sheet).
void CheckStationAndDialText(MmcAfterEdit& call, int lineType);
// The dial text right of a station cell (columns 3, 5, 7 and 9) is read-only beside a station.
void EditableUnlessStationInColumnBefore(MmcEditability& call);

} // namespace q40
