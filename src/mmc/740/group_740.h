#pragma once
#include <QString>

namespace q40 {

class SheetSurface;
class GridModel;
class MmcContext;

// The fill and save dispatch of MMC 740-799: 740-759 fill and save through the first pair,
// 760-799 through the second. Each MMC of the group registers its own fill and save; 742,
// 750-758 and 766-799 open as laid out and write nothing.
void Set_SheetOfMmc_740(SheetSurface& sheet, int mmc, int tenant, int group);
void Set_SheetOfMmc_750(SheetSurface& sheet, int mmc, int tenant, int group);
bool Update_DataToDbOfMmc_740(SheetSurface& sheet, int mmc, int tenant, int group);
bool Update_DataToDbOfMmc_760(SheetSurface& sheet, int mmc, int tenant, int group);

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
