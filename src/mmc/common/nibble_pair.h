#pragma once
#include "platform/db/recordset.h"
#include "platform/grid/grid_model.h"
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

// Two 4-bit codes kept in one byte (bits 0-3 and 4-7), each shown in a cell of its own as the
// value-list text of its column's base + code.
namespace q40 {

// The code of a trimmed cell text in the range of list texts from `base` to base + span - 1:
// the first text of the range equal to it (without regard to case); none when no text of the
// range is. A wording shared with another range thus decodes to this column's code.
std::optional<int> ListCodeInRange(db::Recordset& itemSelect, const QString& text, int base, int span = 10);

struct NibbleCell {
    int col;
    int base;
};
struct NibblePair {
    NibbleCell low;    // bits 0-3
    NibbleCell high;   // bits 4-7
};

// The texts of the two codes of a stored byte; none when it is not set (Null or 255).
std::optional<std::pair<QString, QString>> NibblePairTexts(db::Recordset& itemSelect, const NibblePair& pair,
                                                           const QVariant& stored);

// The code of one nibble cell's trimmed text: 0 for the empty text, else its code among its
// column's texts (base to base + 9); none for a text that is none of them.
std::optional<int> NibbleCodeOfText(db::Recordset& itemSelect, const QString& text, int base);

// The byte of the two cells of a row, 16 x high + low. A cell whose text gives no code refuses
// the save (SaveRefusal naming the cell) before anything is written.
int NibblePairByte(db::Recordset& itemSelect, const GridModel& grid, int row, const NibblePair& pair);

} // namespace q40
