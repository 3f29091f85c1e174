/*
 * Translates between one stored byte that holds two 4-bit codes and the two list texts shown for
 * it. Filling splits the byte and looks each half up from its own base. Saving reads the two cells
 * of a row, searches each column's ten texts for the wording and joins the codes again. An empty
 * cell and an unlisted text part ways on saving: the first becomes code 0, the second ends in a
 * refusal.
 */
#include "mmc/common/nibble_pair.h"
#include "core/applicability.h"
#include "mmc/common/cell_refusal.h"
#include "platform/vb/runtime.h"

namespace q40 {

namespace {

constexpr int kNotSet = 255;
constexpr int kColumnTexts = 10;   // a column's texts: its base to base + 9

} // namespace

std::optional<int> ListCodeInRange(db::Recordset& itemSelect, const QString& text, int base, int span)
{
    if (text.isEmpty())
        return std::nullopt;
    for (int code = 0; code < span; ++code) {
        const QString listed = vb::Trim(GetItemText(itemSelect, base + code));
        if (!listed.isEmpty() && listed.compare(text, Qt::CaseInsensitive) == 0)
            return code;
    }
    return std::nullopt;
}

std::optional<std::pair<QString, QString>> NibblePairTexts(db::Recordset& itemSelect, const NibblePair& pair,
                                                           const QVariant& stored)
{
    if (stored.isNull() || stored.toInt() == kNotSet)
        return std::nullopt;
    const int value = stored.toInt();
    // A stored 35 (0x23) splits into low code 3 and high code 2, each added to its own column's
    // base.
    return std::make_pair(GetItemText(itemSelect, (value & 0x0F) + pair.low.base),
                          GetItemText(itemSelect, ((value >> 4) & 0x0F) + pair.high.base));
}

std::optional<int> NibbleCodeOfText(db::Recordset& itemSelect, const QString& text, int base)
{
    if (text.isEmpty())
        return 0;
    return ListCodeInRange(itemSelect, text, base, kColumnTexts);
}

int NibblePairByte(db::Recordset& itemSelect, const GridModel& grid, int row, const NibblePair& pair)
{
    int value = 0;
    for (const auto& [cell, shift] : {std::pair{pair.low, 0}, std::pair{pair.high, 4}}) {
        const QString text = vb::Trim(grid.textMatrix(row, cell.col));
        const auto code = NibbleCodeOfText(itemSelect, text, cell.base);
        if (!code)
            RefuseTextNotInList(CellName(grid, row, cell.col), text);
        // The refusal above must leave by throwing, because the code is dereferenced here without
        // another test. Codes 3 (low) and 2 (high) give 3 | 32 = 35.
        value |= *code << shift;
    }
    return value;
}

} // namespace q40
