#pragma once
#include "rules/mmc_rules.h"
#include <QString>
#include <optional>
#include <utility>

namespace q40 {

class SheetSurface;
class GridModel;
class MmcContext;
struct MmcAfterEdit;

// The sheets of MMC 740-799 (the dispatch rows 740 and 760). Each MMC of the group registers
// its own description; 742, 750-758 and 766-799 open as laid out and write nothing.

// The sheets of the group, by kind (one file each).
void RegisterPortSheets_740();        // 741, 743, 748, 749: one row per port
void RegisterTenantSheets_740();      // 740, 744, 745, 746, 747
void RegisterDestinationList_759();   // 759
void RegisterEntryLists_760();        // 760, 761
void RegisterValueLists_762();        // 762, 764, 765
void RegisterRoutingTable_763();      // 763
// The editing rules of MMC 743-764.
MmcEditRules RulesOf743();
MmcEditRules RulesOf745();
MmcEditRules RulesOf749();
MmcEditRules RulesOf759();
MmcEditRules RulesOf761();
MmcEditRules RulesOf763();
MmcEditRules RulesOf764();

// MMC 746 and 748 are not used while system option 39 is on: the texts of the message that
// keeps them closed (MmcProcs::closedNow).
std::optional<std::pair<int, int>> ClosedWithOption39();

// After-edit steps the lists of the 720 group share: a name cut to `length` when the user
// agrees, then unique (or prefix-free) in its column; a station number of the line type, with
// its kind written into the cell to its left.
void CheckNameInColumn(MmcAfterEdit& call, int length, bool prefixFree);
void CheckNumberWithKind(MmcAfterEdit& call, int lineType);

namespace mmc740 {

// A cell as the saves read it: trimmed.
QString Cell(const GridModel& grid, int row, int col);
// Replaces the records a list sheet owns: "DELETE * FROM <mmc>" with an optional tenant.
void DeleteRecordsOf(int mmc, const int* tenant = nullptr);

} // namespace mmc740

} // namespace q40
