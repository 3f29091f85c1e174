#pragma once
#include "sheet/sheet_surface.h"

// The station sheets, MMC 300-399: per-port settings, the port group list, the flag matrices of
// MMC 304 and 314 and the card gain sheet. The trunk sheets reuse the print layout of MMC 314
// for MMC 433 (the print window routes 433 here).
namespace q40 {

namespace print {
class PrintContext;
}

// The group's fill, save and print, as the dispatchers and the print window call them for MMC
// 300 to 399 (and 433 for the print). Each MMC's procedures are registered in the shared table
// (mmc/common/mmc_registry.h); MMC 307, 311, 313, 322 and 323 have none and fill, save and print
// nothing.
void Set_SheetOfMmc_300(SheetSurface& sheet, int mmc, int tenant, int group);
bool Update_DataToDbOfMmc_300(SheetSurface& sheet, int mmc, int tenant, int group);
void PrintDataOfMmc_300(print::PrintContext& print, int mmc);

// The layout of a one-column flag sheet of one selector entry: the heading "( label: entry )",
// then six rows a line, each as its row number and flag text (MMC 314 and 433).
void PrintFlagColumn(print::PrintContext& print);

// The per-MMC registrations, one function per family of sheets.
void RegisterStationSheets_300();   // 300, 301, 302, 305, 306
void RegisterGroupList_303();
void RegisterFlagMatrices_300();    // 304, 314
void RegisterValueSheets_300();     // 308, 309, 310, 312, 316-320, 325, 326
void RegisterExchangeList_315();
void RegisterTableTexts_321();
void RegisterCardGains_324();       // the sheet and its editing rules
void RegisterEditingRules_300();    // the editing rules of 301, 303, 306, 308, 310 and 315

} // namespace q40
