#pragma once
#include "mmcapi/sheet_surface.h"
#include "platform/db/recordset.h"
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

} // namespace q40
