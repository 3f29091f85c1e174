#pragma once
#include "mmcapi/sheet_surface.h"

// The group and zone sheets, MMC 600-699. MMC 602 and 613 have no procedures: they fill,
// save and print nothing.
namespace q40 {

// The per-MMC registrations, one function per family of sheets.
void RegisterTenantOperatorSheet();   // 600: six stations per tenant
void RegisterStationGroupSheet();     // 601: a column per station-group port
void RegisterMemberListSheets();      // 603 (a column per member-group port), 604 and 605 (zones)
void RegisterSpeedDialBlockSheet();   // 606: blocks per port, the system's count in the selector
void RegisterGroupOptionSheet();      // 607: a row per group of type 2 of table 601
void RegisterPortValueSheets();       // 608, 609, 611, 612, 614, 616: one value per port
void RegisterTenantEntrySheet();      // 610: the tenant's entry list, rewritten
void RegisterMemberGroupSheet();      // 615: member groups in records of 32, rewritten

} // namespace q40
