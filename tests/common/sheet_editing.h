#pragma once
#include "common/cell_editing.h"
#include "common/sheet_harness.h"
#include "core_values/qt_printers.h"

namespace q40::test {

// An off-line sheet as a user edits it: a choice is made as the mouse makes it in a cell's list,
// so only what the list offers can be chosen; a text of the test's own ends an edit as a paste
// does, through the after-edit rules (`type` goes key by key).
class SheetEditing : public SheetHarness {
protected:
    bool openEditor(int row, int col) { return OpenCellEditor(grid(), row, col); }
    QStringList listOf(int row, int col) { return CellListOf(grid(), row, col); }
    bool choose(int row, int col, const QString& text) { return ChooseInCell(grid(), row, col, text); }
    bool enter(int row, int col, const QString& text) { return EnterInCell(grid(), row, col, text); }
    bool hidden(int row) const { return grid().rowHeight(row) == 0; }
};

} // namespace q40::test
