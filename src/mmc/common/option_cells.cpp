/*
 * Converts stored option codes and byte numbers to cell texts and back, using the value lists
 * carried by the context. A context may come without a list: texts are then empty, and a cell
 * converts to its column's not-set code, 255 less the base. The plain number cells need no list
 * and fall back to 255 itself.
 */
#include "mmc/common/option_cells.h"
#include "core/applicability.h"
#include "mmc/common/nibble_pair.h"
#include "mmc/common/sheet_cells.h"

namespace q40 {

bool IsByteNotSet(const QVariant& stored)
{
    return stored.isNull() || stored.toInt() == kOptionNotSet;
}

QString OptionText(MmcContext& context, const QVariant& stored, int base, int notSetCode)
{
    if (!context.itemSelect)
        return {};
    const int code = IsByteNotSet(stored) ? notSetCode : stored.toInt();
    return GetItemText(*context.itemSelect, base + code);
}

int OptionCode(MmcContext& context, const QString& cell, int base, std::optional<int> emptyCode)
{
    // Tested before the list, so an emptied cell keeps its own code even when the context has no
    // list.
    if (emptyCode && cell.trimmed().isEmpty())
        return *emptyCode;
    if (!context.itemSelect)
        return OptionNotSetCode(base);
    return OptionCellCode(*context.itemSelect, cell, base);
}

bool ShowsListText(MmcContext& context, const QString& cell, int textId)
{
    return context.itemSelect && cell == GetItemText(*context.itemSelect, textId);
}

QString ListText(MmcContext& context, int textId)
{
    return context.itemSelect ? GetItemText(*context.itemSelect, textId) : QString();
}

int CodeOfListText(MmcContext& context, const QString& text, int base)
{
    if (!context.itemSelect || text.isEmpty())
        return OptionNotSetCode(base);
    // The column's own range is searched first, because the lookup below covers the whole list and
    // could find the same wording under another column's number.
    if (const auto code = ListCodeInRange(*context.itemSelect, text, base))
        return *code;
    // A text the list does not hold gives 255, and 255 less the base is what "not set" is seen
    // as through the column's base; a text of a lower range stores the same.
    const int code = GetItemValue(*context.itemSelect, text, false) - base;
    // With base 20, a text numbered 12 gives -8 and is stored as 235, the same as an unlisted text
    // (255 - 20).
    return code < 0 ? OptionNotSetCode(base) : code;
}

QString DefaultTextOfColumn(MmcContext& context, int col)
{
    return context.itemDefault ? GetItemText(*context.itemDefault, col) : QString();
}

int ByteNumberOfCell(const QString& cell, int offset)
{
    const QString text = cell.trimmed();
    // Nine digits always fit an int, so the conversion below cannot overflow.
    if (text.isEmpty() || text.size() > 9)
        return kOptionNotSet;
    // Signs, decimal points and inner spaces are refused here too.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return kOptionNotSet;
    const int value = text.toInt() - offset;
    // With offset 1, "1" gives 0 and "255" gives 254, while "0" and "256" both end as 255, not
    // set.
    return value < 0 || value >= kOptionNotSet ? kOptionNotSet : value;
}

int ByteNumberOfCell(const QString& cell, int offset, int emptyValue)
{
    return cell.trimmed().isEmpty() ? emptyValue : ByteNumberOfCell(cell, offset);
}

} // namespace q40
