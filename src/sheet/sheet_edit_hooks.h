#pragma once
#include "mmcapi/sheet_surface.h"
#include <functional>

// How a sheet window hands the edit events of its grids to the editing rules, and what the
// rules ask of the window in return. The window binds each grid once (BindSheetEditHooks);
// the editing rules install their handlers at start-up (InstallSheetEditRules, src/rules).
namespace q40 {

// The edit events of a sheet's grids, each with the sheet and the grid it came from, in the
// order and with the arguments of GridEvents. A hook that is not set does nothing.
struct SheetEditHooks {
    std::function<void(SheetSurface& sheet, GridModel& grid)> enterCell;
    std::function<void(SheetSurface& sheet, GridModel& grid, int row, int col, bool& cancel)> beforeEdit;
    std::function<void(SheetSurface& sheet, GridModel& grid, int row, int col, int& keyAscii)> keyPressEdit;
    std::function<void(SheetSurface& sheet, GridModel& grid, int row, int col)> afterEdit;
    std::function<void(SheetSurface& sheet, GridModel& grid)> dblClick;
    std::function<void(SheetSurface& sheet, GridModel& grid, int& keyCode, int shift)> keyDown;
};

// The hooks in use, one set for every sheet.
SheetEditHooks& sheetEditHooks();

// Sets the grid's event handlers (enter cell, before-edit, key-press, after-edit,
// double-click, key-down) to call the hooks with this sheet and grid. The hooks are looked up
// at each event, so hooks installed after binding take effect. The grid's click handler is
// left alone. The sheet and the grid must outlive the binding.
void BindSheetEditHooks(SheetSurface& sheet, GridModel& grid);

// What the editing rules need of a sheet window beyond its models. The sheet window
// (frmChild) implements it next to SheetSurface; a sheet without it (the file sheet, a test
// sheet) simply has no toolbar commands and no card row.
class SheetWindowCommands {
public:
    virtual ~SheetWindowCommands() = default;
    // Runs the toolbar command of the button with this index (14 Help).
    virtual void ExcutetbrChildFunction(int index) = 0;
    // The card row last entered on the card sheet (MMC 806), counted from 0 below the fixed
    // rows; 0 when the window is created.
    virtual int currentSlot() const = 0;
    virtual void setCurrentSlot(int slot) = 0;
};

} // namespace q40
