#pragma once
#include "mmcapi/sheet_surface.h"
#include <QString>

// The key, numbering-plan and tenant sheets, MMC 720-739.
namespace q40 {

namespace print {
class PrintContext;
}

// The group's print, as the print window calls it for MMC 720 to 739. An MMC without a
// description fills and saves nothing.
void PrintDataOfMmc_720(print::PrintContext& print, int mmc);

// The number plan's view of another group (the group selector of MMC 724): which rows are
// shown, the position numbers of the shown virtual-cabinet ports, the order of the rows and the
// slot and position columns; the cells and table 724 are not read again.
void Set_SheetOfMmc_724_byGroupName(const QString& groupKey);

// Copies key set `keySetIndex` (an entry of gKeySetList) onto the keys (table 722) of every
// station that takes it, all or nothing; a key set without keys copies nothing.
void FetchKeyFromSystemToStation(int keySetIndex);

// The group selector of the key stations (MMC 722): the stations of the MMC's line type and the
// partial selection, in text order, and gKeyStationList beside them.
void AddKeyStationEntries(SheetSurface& sheet, int mmc, int tenant);
// The group selector of MMC 723: the key sets of the reference database, and gKeySetList.
void AddKeySetEntries(SheetSurface& sheet);
// The group selector of the number plan: the group names, with their English names at the same
// index of cboSort.
void AddNumberPlanGroupEntries(SheetSurface& sheet);

// The per-MMC registrations, one function per family of sheets.
void RegisterNumberPlan_724();
void RegisterKeySheets_722();          // 722, 723
void RegisterCardVersions_727();
void RegisterNumberList_728();
void RegisterTenantOptions_725();      // 725, 726
void RegisterTenantEntries_729();      // 729, 730, 734
void RegisterSlotAndGroupLists_731();  // 731, 735
void RegisterDestinations_732();       // 732, 733

} // namespace q40
