#pragma once
#include "mmcapi/edit_rules.h"
#include "mmcapi/mmc_context.h"
#include "mmcapi/mmc_print_layout.h"
#include "mmcapi/mmc_transfer.h"
#include "mmcapi/sheet_surface.h"
#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// One MMC's description: everything the generic layers (the sheet, its window, its print, the
// reports, the editing rules, the link and the import) ask about an MMC. Each group registers the
// descriptions of its MMCs from its own folder (mmcapi/mmc_registry.h).
namespace q40 {

class SheetWindow;
class FileSheet;
namespace db {
class Database;
}
namespace reports {
class ReportContext;
}
namespace import {
class ImportRun;
}

// What a choice in a sheet's group selector stands for.
enum class GroupChoice {
    Slice,     // another slice of the MMC's records: the sheet is filled for it
    Value,     // a value of the sheet itself, kept as the slice's group index
    SubItem,   // another of the MMC's sub-items (subItems), filled in the same window
    Setting,   // a setting saved with the sheet: the choice only marks the sheet changed
};

// The Report menu's submenus, in their order.
enum class ReportMenu {
    Extension,
    Trunk,
    Group,
    Table,
};

// A fixed report of an MMC's table. The frame (print/reports/report_builder.h) writes the heading,
// opens the MMC's table and tells an empty one, unless the report reads its tables itself.
struct MmcReport {
    ReportMenu menu;
    // Its place in the Report menu, counted on through the submenus; its title is text 504 + it.
    int number;
    // The menu item.
    const char* menuText;
    std::function<void(reports::ReportContext& rc)> write;
    bool readsOwnTables = false;
};

// What the import from a workbook offers for an MMC: the rows of its field mapping and the
// writer that stores the mapped rows into the MMC's table (import/import_run.h).
struct MmcImport {
    std::vector<int> captions;   // the field rows: >= 0 a text of the MMC's sheet texts, < 0 language text -n
    std::vector<int> required;   // the field rows, from 1, that must be mapped
    bool perTenant = true;       // the tenant selector is offered
    std::function<void(import::ImportRun& run)> write;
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
    // The fixed report of the MMC's table, in the Report menu (REPORTS.md). Empty: the MMC has no
    // report.
    std::optional<MmcReport> report;
    // The grid printed for the slice shown. Empty: grdForm.
    std::function<GridModel&(SheetSurface& sheet)> printedGrid;
    // The MMC's own layout in a print frame that prints each MMC by a layout of its own (830-849
    // and from 850 up), written for its print group's frame. Empty: the frame prints nothing for
    // the MMC.
    MmcPrintLayoutPtr printLayout;
    // Why the MMC prints no line in such a frame (the document keeps its header and footer): set
    // in place of a layout, so that a layout forgotten is told from none meant (tests/mmc_common).
    const char* printsNoLines = nullptr;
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
    // Which records an upload of the MMC's item sends, in the order the system expects them: what
    // follows "SELECT * FROM <table>" (UploadOrderedBy), given the group index of the sheet shown
    // (-1: none); nullopt when the upload cannot be made then. Empty: every record, in table
    // order.
    std::function<std::optional<QString>(int groupShown)> uploadSelection;
    // What a whole-configuration transfer does differently with the MMC's item: whether it stays
    // out, the items that follow it, how the item selection shows its row (mmcapi/mmc_transfer.h).
    // Empty: it goes across when chosen, alone.
    MmcTransfer transfer;

    // The import from a workbook (IMPORT.md). Empty: the MMC is not offered there.
    std::optional<MmcImport> workbookImport;

    // File > New: the rows of the MMC's tables a new file gets, written on the new file after
    // the station plan and before the cards' ports, in the one transaction of its making
    // (shell/new_file_tables.h). A database error reaches File > New, which abandons the file.
    // Empty: the template's rows.
    std::function<void(db::Database& file)> newFile;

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

    // The tree
    // In user mode 1 the tree lists the MMC whatever the permission table grants the tenant
    // (IsMmcPermitted, core/mmc_list.h; the registry hands the mark down to it).
    bool shownToEveryTenant = false;

    // Editing rules: what the rule tables cannot say about the MMC's cells (rules/mmc_rules.h).
    // Empty: the tables alone decide.
    MmcEditRules rules;
};

} // namespace q40
