#include "mmc/common/bit_flags.h"

namespace q40 {

QVector<bool> UnpackFlags(const QVariant& stored, int bits)
{
    QVector<bool> flags(bits, true);
    if (stored.isNull())
        return flags;
    const quint32 value = quint32(stored.toLongLong());
    for (int bit = 0; bit < bits; ++bit)
        flags[bit] = (value >> bit) & 1u;
    return flags;
}

int PackFlags(const QVector<bool>& flags)
{
    int value = 0;
    for (int bit = 0; bit < flags.size(); ++bit)
        if (flags[bit])
            value |= 1 << bit;
    return value;
}

void FillBitCells(GridModel& grid, const BitCells& cells, const QVariant& stored, const FlagTexts& texts)
{
    const QVector<bool> flags = UnpackFlags(stored, cells.bits);
    for (int bit = 0; bit < cells.bits; ++bit)
        grid.setTextMatrix(cells.rowOf(bit), cells.colOf(bit), flags[bit] ? texts.on : texts.off);
}

std::optional<int> BitCellsValue(const GridModel& grid, const BitCells& cells, const FlagTexts& texts)
{
    QVector<bool> flags(cells.bits, false);
    const QString on = texts.on.trimmed();
    const QString off = texts.off.trimmed();
    for (int bit = 0; bit < cells.bits; ++bit) {
        const QString text = grid.textMatrix(cells.rowOf(bit), cells.colOf(bit)).trimmed();
        if (text == on)
            flags[bit] = true;
        else if (text != off)
            return std::nullopt;
    }
    return PackFlags(flags);
}

} // namespace q40
