#pragma once
#include "mmcapi/sheet_surface.h"
#include <QString>

// What every validator of the editing rules shares: it acts only on a sheet window, and a
// refusal tells the user why (error icon), puts the cell's old text back and clears
// gEditAccepted. An acceptance leaves the cell and gEditAccepted alone.
namespace q40::rules {

// True for a sheet window. Validators are handed the sheet of the grid that raised the event;
// nullptr (no sheet window in front) and the file sheet make them do nothing.
bool IsSheetWindow(const SheetSurface* sheet);

// Shows the message, writes gOldCellText into (row, col) of the grid and clears gEditAccepted.
void Refuse(GridModel& grid, int row, int col, const QString& prompt, const QString& title);
// The same without a message.
void RefuseSilently(GridModel& grid, int row, int col);

// The tenant index of the sheet (lblIndex1) and its group index (lblIndex2).
int TenantIndexOf(SheetSurface& sheet);
int GroupIndexOf(SheetSurface& sheet);
// The sheet's MMC number (txtMmc).
int MmcOf(SheetSurface& sheet);

} // namespace q40::rules
