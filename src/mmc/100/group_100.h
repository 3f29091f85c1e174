#pragma once
#include "platform/db/recordset.h"
#include "sheet/sheet_surface.h"
#include <functional>

namespace q40 {

// What one MMC's fill or save of the 100 group works with: the sheet, its slice (tenant and
// group index), the MMC's whole configuration table and the MMC's value lists.
struct Mmc100Context {
    SheetSurface& sheet;
    int mmc;
    int tenant;
    int group;
    db::Recordset& table;         // "SELECT * FROM <mmc>" on gDbConfig
    db::Recordset* itemSelect;    // gRsItemSelect for a fill, gRsSaveItemSelect for a save
    db::Recordset* itemDefault;   // gRsItemDefault / gRsSaveItemDefault

    GridModel& grid() const { return sheet.grdForm(); }
};

// The procedures of one MMC. A fill writes the table into the sheet. A save writes the sheet
// back inside the transaction of the save dispatcher; it throws (or returns false) when a cell
// cannot be stored, which rolls back the whole save. An MMC without a save is view-only.
struct Mmc100Procs {
    std::function<void(Mmc100Context&)> fill;
    std::function<bool(Mmc100Context&)> save;
};

// One registration per MMC; a later registration of a number replaces the earlier one.
void RegisterMmc100(int mmc, Mmc100Procs procs);
const Mmc100Procs* FindMmc100(int mmc);
// Registers every MMC of the group that this build has (runs once).
void RegisterMmc100Sheets();

// The group's fill and save, as the dispatchers call them for MMC 100 to 199. An MMC without
// procedures fills and saves nothing. A fill that fails keeps what it filled so far; a save
// lets its failure through to the dispatcher, which rolls the save back and tells the user.
void Set_SheetOfMmc_100(SheetSurface& sheet, int mmc, int tenant, int group);
bool Update_DataToDbOfMmc_100(SheetSurface& sheet, int mmc, int tenant, int group);

// The per-MMC registrations, one function per family of sheets.
void RegisterStationSheets();      // 100, 102, 103, 104, 109, 110, 111
void RegisterPasscodeSheet();      // 101
void RegisterSpeedDialSheet();     // 105
void RegisterPortStatusSheet();    // 108
void RegisterTenantStatusSheet();  // 199

} // namespace q40
