#pragma once
#include "platform/db/recordset.h"
#include "rules/mmc_rules.h"
#include "sheet/sheet_surface.h"
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace q40 {

// What one MMC's fill or save works with: the sheet, its slice (tenant and group index), the
// MMC's configuration table and the MMC's value lists. Every group's procedures take it.
class SheetWindow;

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

// What a choice in a sheet's group selector stands for.
enum class GroupChoice {
    Slice,     // another slice of the MMC's records: the sheet is filled for it
    Value,     // a value of the sheet itself, kept as the slice's group index
    SubItem,   // another of the MMC's sub-items (subItems), filled in the same window
    Setting,   // a setting saved with the sheet: the choice only marks the sheet changed
};

// Everything about one MMC. A fill writes the MMC's tables into the sheet; a failure throws
// and the fill dispatcher keeps the sheet from being saved. A save writes the sheet back inside
// the save dispatcher's transaction; it throws (or returns false) when a cell cannot be stored,
// which rolls the whole save back. An MMC without a save is view-only. Every other member is
// optional: left empty, the sheet gets what most sheets get.
struct MmcProcs {
    std::function<void(MmcContext&)> fill;
    std::function<bool(MmcContext&)> save;
    // The sheet and its print
    // What the MMC adds to its drawn layout before the fill: the group selector's entries, item
    // rows, header rows, a second grid (DrawLayoutException). A database error ends it quietly.
    std::function<void(SheetSurface& sheet, int mmc, int tenant)> layOut;
    // Lists the sheet's port rows from the table-724 records of its line type, in port order
    // (CheckDeviceOfMmc; `ports` may be at its end). Empty: the numbered, selected ports on
    // cards the country keeps.
    std::function<void(GridModel& grid, db::Recordset& ports, int tenant)> listPorts;
    // The ports (or cards) are columns of the sheet, not rows.
    bool portColumns = false;
    // Whether the filled sheet has nothing to save or print. Empty: no row below the fixed ones.
    std::function<bool(SheetSurface& sheet)> isEmpty;
    // Whether Save is offered after the fill, given whether the sheet is empty; nullopt leaves
    // Save as it is. Empty: offered unless the sheet is empty or view-only.
    std::function<std::optional<bool>(SheetSurface& sheet, bool empty)> offersSave;
    // The fill itself sets Save and Print and tells the user of an empty sheet.
    bool fillSetsButtons = false;
    // Shows the grids after the fill for the slice's group index. Empty: grdForm alone.
    std::function<void(SheetSurface& sheet, int group)> placeGrids;
    // What a choice in the group selector stands for, and the MMCs it chooses among (SubItem).
    GroupChoice groupChoice = GroupChoice::Slice;
    std::vector<int> subItems;
    // What the sheet window does on a choice in the group selector. Empty: what groupChoice says
    // (a Slice offers unsaved edits for saving and fills the new slice).
    std::function<void(SheetWindow& window)> onGroupChoice;
    // Enter typed into the group selector chooses the entry that reads exactly as typed.
    bool findsTypedEntry = false;
    // The entries of the tenant selector. Empty: the two tenants.
    std::function<void(ComboModel& tenants)> tenantEntries;
    // The column Find searches, the one that names the rows, and the column a found row is chosen
    // at. Empty and -1: the last fixed column, the first scrollable one.
    std::function<int(const GridModel& grid)> findColumn;
    int foundColumn = -1;
    // The grid printed for the slice shown. Empty: grdForm.
    std::function<GridModel&(SheetSurface& sheet)> printedGrid;
    // Undoes what the sheet changed outside its grid when its unsaved edits are dropped (No to
    // the save question before another slice).
    std::function<void()> editsDropped;
    // What follows a paste into the grid (806: the ports' device codes follow the pasted names).
    std::function<void(const GridModel& grid)> afterPaste;

    // Save and the link
    // What Save does in place of saving the sheet (a sheet that writes a file of its own).
    std::function<void()> saveInstead;
    // The items a saved sheet sends on-line, in order. Empty: the MMC's own.
    std::vector<int> sentItems;
    // The item id the send uses, for a sheet the MMC list has no entry of its own for (0: the
    // list's entry).
    int uploadItem = 0;
    // Whether the send changed the system so that the session must end (the sheets close).
    std::function<bool()> sendEndsSession;
    // What follows a completed send (a list read back from the system).
    std::function<void()> afterSend;

    // Editing rules
    MmcEditRules rules;   // set by RegisterMmcRules; RegisterMmc keeps them
};

} // namespace q40
