#pragma once
#include "platform/db/recordset.h"
#include "rules/mmc_rules.h"
#include "sheet/sheet_surface.h"
#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace q40 {

// What one MMC's fill or save works with: the sheet, its slice (tenant and group index), the
// MMC's configuration table and the MMC's value lists. Every group's procedures take it.
class SheetWindow;
class FileSheet;
namespace reports {
class ReportContext;
}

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

// The items the partial-setting window offers for an MMC: 1 to count with leading zeros to
// `digits`, then, with allEntry, the entry that stands for all of them.
struct PartialSettingItems {
    int count = 0;
    int digits = 0;
    bool allEntry = false;
};

// Everything about one MMC. A fill writes the MMC's tables into the sheet; a failure throws
// and the fill dispatcher keeps the sheet from being saved. A save writes the sheet back inside
// the save dispatcher's transaction; it throws (or returns false) when a cell cannot be stored,
// which rolls the whole save back. An MMC without a save is view-only. Every other member is
// optional: left empty, the sheet gets what most sheets get.
struct MmcProcs {
    std::function<void(MmcContext&)> fill;
    std::function<bool(MmcContext&)> save;
    // Why the MMC has neither: its sheet shows what the layout draws (a summary that only
    // prints). Every MMC of the tree has a fill or this reason (tests/mmc_common).
    const char* layoutOnly = nullptr;
    // The sheet and its print
    // Writes the titles of the fixed cells from the MMC's sheet texts (`text`: the title of a
    // text number). Empty: numbered across, every cell of a fixed row and the fixed cells of a
    // data row.
    std::function<void(GridModel& grid, const std::function<QString(int id)>& text)> layOutTitles;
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
    // Printing to a file writes the sheet once per tenant, not once per entry of the group
    // selector.
    bool fileOncePerTenant = false;
    // Writes the filled sheet into the file of a print to a file. Empty: the sheet as shown
    // (FileSheet::FilledSheet).
    std::function<void(FileSheet& file)> writeToFile;
    // Where the print window's range selection finds the key of each printed line: in a row
    // of each column (printKeysAreColumns) or in a column of each row, at this index.
    bool printKeysAreColumns = false;
    int printKeyIndex = 1;
    // The fixed report of the MMC's table (REPORTS.md); with reportReadsOwnTables the report
    // opens its tables and tells an empty one itself. Empty: the MMC has no report.
    std::function<void(reports::ReportContext& rc)> report;
    bool reportReadsOwnTables = false;
    // The grid printed for the slice shown. Empty: grdForm.
    std::function<GridModel&(SheetSurface& sheet)> printedGrid;
    // The MMC's own layout in a print frame that prints each MMC by a declaration of its own
    // (830-849: a print830::NetPrint, mmc/820/print_830.h; from 850 up: a print850::Print,
    // mmc/860/print_850.h). Held without its type so that the description names no group's
    // header; the frame reads it back. Empty: the frame prints nothing for the MMC.
    std::any printLayout;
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
    // The MMC whose entry of the MMC list stands for this one where the list is asked for the
    // window's MMC (a sub-item shown in its parent's window). 0: its own.
    int listedAs = 0;
    // Whether the send changed the system so that the session must end (the sheets close).
    std::function<bool()> sendEndsSession;
    // What follows a completed send (a list read back from the system).
    std::function<void()> afterSend;

    // The sheet window
    // The language text of the info line under the toolbar (how the sheet is filled in). 0: none.
    int hint = 0;
    // Toolbar buttons (SheetButton) that stay off once the window is filled: Print on a sheet
    // that is not printed, Save on a sheet whose rules turn it on, the clipboard commands on a
    // sheet that takes none. A view-only sheet (a fill and no save) has Save, Cut, Copy, Paste
    // and Repeat off besides (IsViewOnlySheet).
    std::vector<int> buttonsOff;
    // Why the sheet does not open now (an option or a mode keeps it closed): the language texts
    // of the two lines of the message. nullopt: it opens.
    std::function<std::optional<std::pair<int, int>>()> closedNow;
    // On-line with the partial-setting option (gPortBase) the sheet opens through the
    // partial-setting window, which offers the ports of the MMC's line type or, with
    // partialItems, the MMC's items.
    bool partialSetting = false;
    std::optional<PartialSettingItems> partialItems;

    // Editing rules: what the rule tables cannot say about the MMC's cells (rules/mmc_rules.h).
    // Empty: the tables alone decide.
    MmcEditRules rules;
};

} // namespace q40
