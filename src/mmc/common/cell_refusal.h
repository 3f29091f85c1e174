#pragma once
#include "platform/grid/grid_model.h"
#include <QString>

// A save that cannot store what a cell holds refuses the whole sheet before writing, and tells
// the user which cell and why (a SaveRefusal, which the save dispatcher shows and rolls back).
namespace q40 {

namespace CellRefusalText {
constexpr int Refused = 30300;     // "The value in %1 cannot be saved: %2"
constexpr int CellOfRow = 30301;   // the cell: the row's label %1, the column's title %2
constexpr int NotInList = 30302;   // "%1" is not one of the texts of its list
constexpr int NotAWord = 30303;    // %1 is not a value from 0 to 65535
} // namespace CellRefusalText

// The cell as the user sees it: the texts of the row's fixed cells and the column's title (its
// last fixed row).
QString CellName(const GridModel& grid, int row, int col);

[[noreturn]] void RefuseCell(const QString& cellName, const QString& reason);
// A cell whose text is none of its list's texts.
[[noreturn]] void RefuseTextNotInList(const QString& cellName, const QString& text);

// A number for a 16-bit field that holds 0 to 65535 (stored as the signed value, 65535 as -1);
// any other number refuses the save.
int UnsignedWordOrRefuse(long long value, const QString& cellName);

} // namespace q40
