#pragma once
#include "platform/grid/grid_model.h"
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

// Flag matrices: the bits of a byte or 16-bit word shown one per cell (bit 0, the least
// significant, first), each flag as one of two texts.
namespace q40 {

// The flags of a stored value, bit j as flag j. Null reads as every flag set, as the all-ones
// "not set" value does (255, or -1 of a 16-bit field).
QVector<bool> UnpackFlags(const QVariant& stored, int bits = 8);
// The value of flags: flag j as bit j.
int PackFlags(const QVector<bool>& flags);

// A run of cells holding one value's flags: `bits` cells from (row, col), across the row or
// down the column.
struct BitCells {
    int row;
    int col;
    int bits = 8;
    bool down = false;
    int rowOf(int bit) const { return down ? row + bit : row; }
    int colOf(int bit) const { return down ? col : col + bit; }
};
// The texts of a flag: off (0) and on (1).
struct FlagTexts {
    QString off;
    QString on;
};

// Shows the flags of a stored value in the cells.
void FillBitCells(GridModel& grid, const BitCells& cells, const QVariant& stored, const FlagTexts& texts);
// The value of the cells; none when a cell shows neither text (compared trimmed).
std::optional<int> BitCellsValue(const GridModel& grid, const BitCells& cells, const FlagTexts& texts);

} // namespace q40
