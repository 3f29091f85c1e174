#pragma once
#include <functional>

namespace q40 {

class SheetWindow;

// Which of a sheet window's two grids an event comes from.
enum class SheetGrid { Form, Toll };   // grdForm, grdToll

// The editing rules' handlers of the sheet window's grid events. The sheet window calls them
// in the grid's event order (cell entry, also when code calls Select; before-edit; key-press
// for every key; after-edit once the text is in the cell; plus double click and key-down);
// the rules install them. A handler left empty lets the event pass: no cell is editable
// until the rules say so.
struct SheetEditHooks {
    std::function<void(SheetWindow&, SheetGrid)> enterCell;
    std::function<void(SheetWindow&, SheetGrid, int row, int col, bool& cancel)> beforeEdit;
    std::function<void(SheetWindow&, SheetGrid, int row, int col, int& keyAscii)> keyPressEdit;
    std::function<void(SheetWindow&, SheetGrid, int row, int col)> afterEdit;
    std::function<void(SheetWindow&, SheetGrid)> dblClick;
    std::function<void(SheetWindow&, SheetGrid, int& keyCode, int shift)> keyDown;
};

// The installed handlers (all empty at start).
SheetEditHooks& sheetEditHooks();
void SetSheetEditHooks(SheetEditHooks hooks);

} // namespace q40
