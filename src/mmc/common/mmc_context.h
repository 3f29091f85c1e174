#pragma once
#include "platform/db/recordset.h"
#include "rules/mmc_rules.h"
#include "sheet/sheet_surface.h"
#include <functional>
#include <memory>

namespace q40 {

// What one MMC's fill or save works with: the sheet, its slice (tenant and group index), the
// MMC's configuration table and the MMC's value lists. Every group's procedures take it.
class MmcContext {
public:
    MmcContext(SheetSurface& sheet, int mmc, int tenant, int group, db::Recordset* itemSelect,
               db::Recordset* itemDefault);

    SheetSurface& sheet;
    const int mmc;
    const int tenant;
    const int group;
    db::Recordset* const itemSelect;    // gRsItemSelect for a fill, gRsSaveItemSelect for a save
    db::Recordset* const itemDefault;   // gRsItemDefault / gRsSaveItemDefault

    GridModel& grid() const { return sheet.grdForm(); }

    // "SELECT * FROM <mmc>" on the configuration database, opened on first use and kept for the
    // call; a procedure that reads other tables only never opens it.
    db::Recordset& table();

private:
    std::unique_ptr<db::Recordset> table_;
};

// The procedures of one MMC. A fill writes the MMC's tables into the sheet; a failure throws
// and the fill dispatcher keeps the sheet from being saved. A save writes the sheet back inside
// the save dispatcher's transaction; it throws (or returns false) when a cell cannot be stored,
// which rolls the whole save back. An MMC without a save is view-only.
struct MmcProcs {
    std::function<void(MmcContext&)> fill;
    std::function<bool(MmcContext&)> save;

    // Editing rules
    MmcEditRules rules;   // set by RegisterMmcRules; RegisterMmc keeps them
};

} // namespace q40
