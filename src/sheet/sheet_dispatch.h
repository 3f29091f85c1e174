#pragma once
#include "platform/db/recordset.h"
#include "platform/grid/grid_model.h"
#include <functional>
#include <memory>

namespace q40 {

class SheetSurface;
class SheetWindow;

// The value lists of the MMC being filled (item_select and item_default rows of that MMC),
// open on the reference database for exactly one fill; the fill procedures read them.
inline std::unique_ptr<db::Recordset> gRsItemSelect;
inline std::unique_ptr<db::Recordset> gRsItemDefault;
// The same for the MMC being saved, open for exactly one save.
inline std::unique_ptr<db::Recordset> gRsSaveItemSelect;
inline std::unique_ptr<db::Recordset> gRsSaveItemDefault;

// Fills gActiveSheet for one slice of an MMC through its group's fill procedure, then places
// the second grid, notices an empty sheet (Save and Print off, a message; NoData on the file
// sheet) and sorts by the layout's sort column. An MMC whose group is not in this build keeps
// its layout unfilled, with a message. A failure inside the fill ends the dispatch quietly.
void Set_SheetOfMmc(int mmc, int tenant, int group);

enum class SaveOutcome {
    Saved,
    Failed,     // nothing was written; the user was told; the sheet stays changed
    NotSent,    // written, but on-line the system did not take it; the user was told, and while
                // the program is on-line the window owes the send
    NoSheet,    // the active child is not a sheet window: nothing to save
};

// Saves the active sheet window's slice of an MMC through its group's save procedure, inside
// one transaction: everything is written, or nothing is and the user is told. Clears the
// sheet's changed flag only when the save went through.
SaveOutcome Update_DataToDbOfMmc(int mmc, int tenant, int group);
// The same for a given sheet window (the commands save their own window).
SaveOutcome Update_DataToDbOfMmc(SheetWindow& window, int mmc, int tenant, int group);
// What a save procedure may do only once its writes are committed (program-wide flags taken
// from the saved values, a sheet emptied by its save): run in order right after the commit,
// dropped when the save fails. Outside a save the action runs at once.
void RunWhenSaveCommits(std::function<void()> action);

// Sorts rows first..last of a grid by the key column (text order, case-sensitive), moves the
// rows with a blank key below the others and numbers the rows 1, 2, ... in the last fixed
// column. The save procedures of the list sheets run it before they rewrite a list.
void SortGridByColumn(GridModel& grid, int firstRow, int lastRow, int keyCol);

// Whether the sheet's grdForm has rows (columns) below (beside) its fixed ones: what tells most
// sheets (and the sheets of a column per port or card) from an empty one.
bool HasScrollableRows(SheetSurface& sheet);
bool HasScrollableCols(SheetSurface& sheet);
// The same on the grdForm of the active sheet window (nothing when there is none).
void SortGridByColumn(int firstRow, int lastRow, int keyCol);

} // namespace q40
