#pragma once

namespace q40 {

// The after-edit rules of the group and zone sheets MMC 601 to 615 that the rule tables cannot
// express: members by group type and duplicates, the queue limit, the speed-dial and amount
// totals, the limit of 100 stations with status 1, the number ranges of the pages of 614.
void RegisterAfterEditRules_600();

} // namespace q40
