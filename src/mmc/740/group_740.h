#pragma once
#include <QString>

namespace q40 {

class SheetSurface;
class GridModel;
class MmcContext;

// The sheets of MMC 740-799 (the dispatch rows 740 and 760). Each MMC of the group registers
// its own description; 742, 750-758 and 766-799 open as laid out and write nothing.

// The sheets of the group, by kind (one file each).
void RegisterPortSheets_740();        // 741, 743, 748, 749: one row per port
void RegisterTenantSheets_740();      // 740, 744, 745, 746, 747
void RegisterDestinationList_759();   // 759
void RegisterEntryLists_760();        // 760, 761
void RegisterValueLists_762();        // 762, 764, 765
void RegisterRoutingTable_763();      // 763
// The after-edit rules of MMC 728-764 (the 720 group's lists included).
void RegisterAfterEditRules_740();

namespace mmc740 {

// A cell as the saves read it: trimmed.
QString Cell(const GridModel& grid, int row, int col);
// Replaces the records a list sheet owns: "DELETE * FROM <mmc>" with an optional tenant.
void DeleteRecordsOf(int mmc, const int* tenant = nullptr);

} // namespace mmc740

} // namespace q40
