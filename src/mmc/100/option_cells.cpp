/*
 * Converts between stored byte codes and cell texts, with kOptionNotSet (255) as the result for a
 * cell that gives no usable code.
 */
#include "mmc/100/option_cells.h"
#include "core/applicability.h"
#include "mmc/100/sheet_cells.h"

namespace q40 {

bool IsByteNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == kOptionNotSet;
}

QString OptionText(Mmc100Context& context, const QVariant& stored, int base, int notSetCode)
{
    if (!context.itemSelect)
        return {};
    // Base 10 with code 3 gives text 13; a field not set gives base plus notSetCode.
    const int code = IsByteNotSet(stored) ? notSetCode : stored.toInt();
    return GetItemText(*context.itemSelect, base + code);
}

int OptionCode(Mmc100Context& context, const QString& cell, int base)
{
    if (!context.itemSelect)
        return kOptionNotSet;
    return OptionCellCode(*context.itemSelect, cell, base);
}

bool ShowsListText(Mmc100Context& context, const QString& cell, int textId)
{
    return context.itemSelect && cell == GetItemText(*context.itemSelect, textId);
}

int ByteNumberOfCell(const QString& cell, int offset)
{
    const QString text = cell.trimmed();
    // Nine digits fit an int, so toInt below cannot overflow.
    if (text.isEmpty() || text.size() > 9)
        return kOptionNotSet;
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return kOptionNotSet;
    const int value = text.toInt() - offset;
    // With offset 1, "1" gives 0, "0" falls below zero and gives 255, and "256" gives 255, which
    // already means not set.
    return value < 0 || value >= kOptionNotSet ? kOptionNotSet : value;
}

} // namespace q40
