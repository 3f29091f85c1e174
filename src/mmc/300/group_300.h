#pragma once
#include "rules/mmc_rules.h"
#include "mmcapi/sheet_surface.h"

// The station sheets, MMC 300-399: per-port settings, the port group list, the flag matrices of
// MMC 304 and 314 and the card gain sheet. The trunk group prints MMC 433 with the flag column
// layout of MMC 314 (PrintFlagColumn).
namespace q40 {

namespace print {
class PrintContext;
}

// The group's print, as the print window calls it for MMC 300 to 399. MMC 307, 311,
// 313, 322 and 323 have no description and fill, save and print nothing.
void PrintDataOfMmc_300(print::PrintContext& print, int mmc);

// The layout of a one-column flag sheet of one selector entry: the heading "( label: entry )",
// then six rows a line, each as its row number and flag text (MMC 314 and 433).
void PrintFlagColumn(print::PrintContext& print);

// Whether the MMC 315 sheet may be saved: both of its stations (column 1 of rows 0 and 1) are
// given. Save follows it after the fill and after each edit.
bool StationPairOf315Given(const GridModel& grid);

// The per-MMC registrations, one function per family of sheets.
void RegisterStationSheets_300();   // 300, 301, 302, 305, 306
void RegisterGroupList_303();
void RegisterFlagMatrices_300();    // 304, 314
void RegisterValueSheets_300();     // 308, 309, 310, 312, 316-320, 325, 326
void RegisterExchangeList_315();
void RegisterTableTexts_321();
void RegisterCardGains_324();       // the sheet, its editing rules with it
// The editing rules of each MMC that the rule tables cannot express, for its description
// (editing_rules_300.cpp).
MmcEditRules RulesOf301();
MmcEditRules RulesOf303();
MmcEditRules RulesOf306();
MmcEditRules RulesOf308();
MmcEditRules RulesOf310();
MmcEditRules RulesOf315();

} // namespace q40
