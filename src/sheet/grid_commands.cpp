/*
 * Routes edit events and toolbar commands of the sheet window. An edit call reaches the grdForm or
 * the grdToll handler according to the grid the object was built on, and the installed procedure
 * turns a button index into a command. For a cell, beforeEdit comes first, then the write, then
 * afterEdit.
 */
#include "sheet/grid_commands.h"
#include "sheet/sheet_commands.h"

namespace q40 {

void GridEditCalls::beforeEdit(int row, int col)
{
    bool cancel = false;   // whether the cell is edited is decided by Editable, not by this flag
    if (isForm())
        window_.grdForm_BeforeEdit(row, col, cancel);
    else
        window_.grdToll_BeforeEdit(row, col, cancel);
}

int GridEditCalls::keyPress(int row, int col, int key)
{
    if (isForm())
        window_.grdForm_KeyPressEdit(row, col, key);
    else
        window_.grdToll_KeyPressEdit(row, col, key);
    // Hands back key as it stands after the handler ran.
    return key;
}

void GridEditCalls::afterEdit(int row, int col)
{
    if (isForm())
        window_.grdForm_AfterEdit(row, col);
    else
        window_.grdToll_AfterEdit(row, col);
}

void InstallGridCommands()
{
    SetGridCommandProc([](SheetWindow& window, int index, GridModel* focused) {
        switch (index) {
        case SheetButton::Cut:
            // Cut, Copy and Paste do nothing without a focused grid; Find and Repeat take only the
            // window.
            if (focused)
                CutCells(window, *focused);
            break;
        case SheetButton::Copy:
            if (focused)
                CopyCells(window, *focused);
            break;
        case SheetButton::Paste:
            if (focused)
                PasteCells(window, *focused);
            break;
        case SheetButton::Find:
            FindInSheet(window);
            break;
        case SheetButton::Repeat:
            RepeatInSheet(window);
            break;
        default:
            break;
        }
    });
}

} // namespace q40
