#pragma once
#include "mmcapi/group_of_mmc.h"
#include "mmcapi/sheet_surface.h"
#include <functional>
#include <stdexcept>

namespace q40 {

// The fill and save procedures of one dispatch row, as the dispatchers call them: the MMC's
// description run under the row's rule (MmcSheetProcs, sheet/mmc_sheet_procs.h).
// A fill writes the MMC's tables into the sheet's cells (gActiveSheet is that sheet).
// A save writes the cells of the sheet window back; it runs inside one transaction that the
// dispatcher opens on the configuration database and returns false (or throws) when it could
// not write everything, which rolls every write of the save back.
struct SheetGroupProcs {
    std::function<void(SheetSurface& sheet, int mmc, int tenant, int group)> fill;
    std::function<bool(SheetSurface& sheet, int mmc, int tenant, int group)> save;
};

// Thrown by a group's fill for an MMC of its range that this build does not fill yet: the
// dispatcher treats the sheet as that of a group not in the build (laid out, the user told,
// Save and Print off), so nothing can be "saved" from it.
class MmcNotInBuild : public std::runtime_error {
public:
    explicit MmcNotInBuild(int mmc) : std::runtime_error("MMC " + std::to_string(mmc) + " is not in this build") {}
};

// The row that fills and saves an MMC, as the table of the MMC groups says (GroupOfMmc,
// mmcapi/group_of_mmc.h): a number in no group's range goes to 900.
SheetGroup SheetGroupOfMmc(int mmc);

// The rows are registered with the MMC groups when the program starts; a test may put its
// own procedures in a row. A row registered twice keeps the later procedures.
void RegisterSheetGroup(SheetGroup group, SheetGroupProcs procs);
// The procedures of a group; null when the group is not in this build.
const SheetGroupProcs* FindSheetGroup(SheetGroup group);
// Removes every registration (tests).
void ClearSheetGroups();

} // namespace q40
