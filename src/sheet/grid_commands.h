#pragma once
#include "sheet/sheet_window.h"

// Cut, Copy, Paste, Find and Repeat of the sheet window. Cut, Copy and Paste work on the grid
// that has the focus, through the clipboard in use (platform/clipboard.h); Find and Repeat on
// grdForm. Cut, Paste and Repeat pass every cell through the editing rules as typing does.
namespace q40 {

void CopyCells(SheetWindow& window, GridModel& grid);
void CutCells(SheetWindow& window, GridModel& grid);
void PasteCells(SheetWindow& window, GridModel& grid);
void FindInSheet(SheetWindow& window);
void RepeatInSheet(SheetWindow& window);

// Installs the five commands as the sheet window's grid commands (SetGridCommandProc).
void InstallGridCommands();

// The edit handlers of the window that belong to a grid (grdForm_... or grdToll_...), called
// the way the commands drive them cell by cell.
class GridEditCalls {
public:
    GridEditCalls(SheetWindow& window, GridModel& grid) : window_(window), grid_(grid) {}
    bool isForm() const { return &grid_ == &window_.grdForm(); }
    void beforeEdit(int row, int col);
    int keyPress(int row, int col, int key);
    void afterEdit(int row, int col);

private:
    SheetWindow& window_;
    GridModel& grid_;
};

} // namespace q40
