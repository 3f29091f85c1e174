/*
 * Holds the basic conversions between stored fields and cell texts for options, stations, plain
 * texts and numbers. Each direction settles the not-set case first and then asks the value list or
 * the number plan. Option codes are relative to a column's base, so the not-set mark is shifted by
 * that base when it is saved.
 */
#include "mmc/common/sheet_cells.h"
#include "core/lang.h"
#include "core/applicability.h"
#include "core/port_lookup.h"

namespace q40 {

namespace {

constexpr int kAllStationsText = 10001;

bool isNotSet(const QVariant& stored, int notSet)
{
    // Null is tested separately because it converts to 0, which would pass for a real code or
    // port.
    return stored.isNull() || stored.toInt() == notSet;
}

} // namespace

QString OptionCellText(db::Recordset& itemSelect, const QVariant& stored, int base)
{
    if (isNotSet(stored, kOptionNotSet))
        return GetItemText(itemSelect, base);
    return GetItemText(itemSelect, base + stored.toInt());
}

int OptionCellTextId(db::Recordset& itemSelect, const QString& cellText)
{
    const QString text = cellText.trimmed();
    if (text.isEmpty())
        return kOptionNotSet;
    return GetItemValue(itemSelect, text, false);
}

int OptionCellCode(db::Recordset& itemSelect, const QString& cellText, int base)
{
    const int code = OptionCellTextId(itemSelect, cellText) - base;
    // With base 30, an empty cell gives 255 - 30 = 225. Text numbers 12 (-18) and 300 (270) fall
    // outside a byte and are stored as 225 as well.
    return code < 0 || code > kOptionNotSet ? OptionNotSetCode(base) : code;
}

QString StationCellText(const QVariant& stored, int tenant)
{
    if (isNotSet(stored, kNoPort))
        return {};
    return GetNumberOfPort(stored.toInt(), tenant);
}

int StationCellPort(const QString& cellText, int tenant)
{
    const QString text = cellText.trimmed();
    if (text.isEmpty())
        return kNoPort;
    // The all-stations destination has no station number of its own: its text stands for it.
    if (text == LoadTitleString(kAllStationsText).trimmed())
        return kAllStationsPort;
    return GetPortOfNumber(text, tenant);
}

QString TextCellText(const QVariant& stored)
{
    return stored.isNull() ? QString() : stored.toString().trimmed();
}

QString TextCellValue(const QString& cellText)
{
    return cellText.trimmed();
}

QString NumberCellText(const QVariant& stored, int notSet, const QString& notSetText)
{
    if (isNotSet(stored, notSet))
        return notSetText;
    return QString::number(stored.toInt());
}

} // namespace q40
