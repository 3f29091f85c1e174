#pragma once
#include "mmc/common/mmc_context.h"
#include "sheet/sheet_surface.h"

// The system option, log and maintenance sheets: MMC 860-899 through the 860 row of the
// dispatch, and the numbers outside every numbered group (902, 990, 997) through the 900 row.
// docs/SYSTEM_SHEETS.md.
namespace q40 {

// ---- the frames, as the dispatchers call them
// The fill opens the MMC's table, then runs the MMC's registered fill. A number of 861-899 (or
// outside the groups) without a sheet opens and closes its table and draws nothing; an MMC of
// the group that this build does not fill yet opens as not in the build. A failure throws.
void Set_SheetOfMmc_850(SheetSurface& sheet, int mmc, int tenant, int group);
void Set_SheetOfMmc_900(SheetSurface& sheet, int mmc, int tenant, int group);
// The save runs the MMC's registered save inside the dispatcher's transaction (all or nothing);
// a number without one writes nothing.
bool Update_DataToDbOfMmc_860(SheetSurface& sheet, int mmc, int tenant, int group);
bool Update_DataToDbOfMmc_900(SheetSurface& sheet, int mmc, int tenant, int group);

// ---- the group's registrations
void RegisterSystemOptionSheet();   // 860
void RegisterMemoryDumpSheet();     // 990
void RegisterCardSettingsSheet();   // 862
void RegisterNodeInformationSheet(); // 863
void RegisterSystemPortSheets();    // 867, 890
void RegisterLogSheets();           // 889, 997
void RegisterSystemTimerSheet();    // 902
void RegisterSystemPrintLayouts();  // the print cases of 860-999
void RegisterEditingRules_860();     // 860 (and the after-edit rules of 863 and 997)

} // namespace q40
