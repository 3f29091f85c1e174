#pragma once
#include "mmcapi/mmc_description.h"
#include "platform/grid/grid_model.h"
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>
#include <vector>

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

// ---- Flag matrices: a sheet column of two-valued rows kept as flags, eight rows to a byte
// field, one record per entry of the group selector (MMC 304, 314 and 433). The selector's
// entry of language text 8612 stands for every entry. Each flag shows as the value-list text of
// code 0 or 1 of the MMC.

// Where the first flag of a byte sits, and what a Null byte reads as (255 always reads as
// eight flags set).
enum class BitOrder { LsbFirst,
                      MsbFirst };
enum class NullFlags { Ones,
                       Zeros };

// The flags of `count` rows kept in consecutive byte fields from `firstField` of the current
// record; with no record every flag is set. A short last byte holds its flags in its first bits.
QVector<bool> UnpackFlagFields(const db::Recordset* record, int firstField, int count,
                               BitOrder order = BitOrder::LsbFirst, NullFlags null = NullFlags::Ones);
// The bytes of flags, eight to a byte; the unused bits of a short last byte are 0.
QVector<int> PackFlagBytes(const QVector<bool>& flags, BitOrder order = BitOrder::LsbFirst);

struct FlagMatrix {
    struct Column {
        int col;          // the sheet column of the flags
        int firstField;   // the field of its first byte
    };
    std::vector<Column> columns;
    int labelOffset = 0;     // column 0 of data row r shows r + labelOffset
    int fieldsWritten = 0;   // a save writes fields 1 to fieldsWritten; bytes no column fills are 0
    int firstKey = 0;        // the keys of the entries: firstKey to firstKey + entryCount - 1
    int entryCount = 0;
    BitOrder order = BitOrder::LsbFirst;
    NullFlags nullFlags = NullFlags::Ones;
};

// The key of the selector entry `group`: its number less 1; none for the all-entries entry.
std::optional<int> FlagEntryKey(const MmcContext& context);
// Labels the rows, then shows the flags of the chosen entry: data row r shows flag
// r - FixedRows. The all-entries entry and an entry without a record show every flag set.
void FillFlagMatrix(MmcContext& context, const FlagMatrix& matrix);
// Checks every flag cell first: a text that is neither code's refuses the save (SaveRefusal,
// naming the cell) before anything is written. Then replaces the chosen entry's record, or, for
// the all-entries entry, the whole table by one equal record per entry.
bool SaveFlagMatrix(MmcContext& context, const FlagMatrix& matrix);

} // namespace q40
