/*
 * Converts between stored field values and cell texts, and deletes or adds records in the table
 * named after the current MMC. Reading goes through the "set" tests, so a marker for "not set"
 * becomes an empty cell instead of a number. A sheet that rewrites its list calls DeleteRecords
 * first and then AddRecord for each entry.
 */
#include "mmc/700/cells_700.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "core/port_lookup.h"
#include "core/rounding.h"
#include "mmc/common/sheet_cells.h"
#include "platform/vb/runtime.h"
#include <algorithm>

namespace q40::mmc700 {

bool IsBlank(const QString& cell)
{
    return vb::Trim(cell).isEmpty();
}

qint64 CellValue(const QString& cell)
{
    // Far beyond any field: large enough that storing it fails, never wrapped.
    constexpr double limit = 1e15;
    // The clamp comes before the cast because converting a double outside the range of qint64 is
    // undefined. "2.5" gives 2 and "3.5" gives 4.
    return qint64(roundHalfEven(std::clamp(vb::Val(cell), -limit, limit)));
}

bool IsByteSet(const QVariant& stored)
{
    return stored.isValid() && !stored.isNull() && stored.toInt() != kByteNotSet;
}

// 255 is an ordinary value here, so a port field must not be tested with IsByteSet.
bool IsShortSet(const QVariant& stored)
{
    return stored.isValid() && !stored.isNull() && stored.toInt() != kNoPort;
}

QString CodeText(MmcContext& context, const QVariant& stored, int base)
{
    return OptionCellText(*context.itemSelect, stored, base);
}

int CodeOfCell(MmcContext& context, const QString& cell, int base)
{
    return OptionCellCode(*context.itemSelect, vb::Trim(cell), base);
}

QString DefaultText(MmcContext& context, int textId)
{
    return context.itemDefault ? GetItemText(*context.itemDefault, textId) : QString();
}

QString ByteText(const QVariant& stored)
{
    return IsByteSet(stored) ? QString::number(stored.toLongLong()) : QString();
}

QString PlusOneText(const QVariant& stored)
{
    return IsByteSet(stored) ? QString::number(stored.toLongLong() + 1) : QString();
}

QString TextOf(const QVariant& stored)
{
    return TextCellText(stored);
}

QString PortText(const QVariant& stored, int tenant)
{
    return IsShortSet(stored) ? GetNumberOfPort(stored.toInt(), tenant) : QString();
}

int PortOfCell(const QString& cell, int tenant)
{
    return IsBlank(cell) ? kNoPort : GetPortOfNumber(vb::Trim(cell), tenant);
}

// Without a field name the whole table is emptied, for all tenants, and the value is ignored. The
// name goes into the SQL text itself; only the value is bound.
void DeleteRecords(MmcContext& context, const QString& field, const QVariant& value)
{
    context.table();   // opened before the delete, so that it adds to the emptied table
    const QString name = QString::number(context.mmc);
    if (field.isEmpty())
        gDbConfig->execute(QStringLiteral("DELETE * FROM %1").arg(name));
    else
        gDbConfig->execute(QStringLiteral("DELETE * FROM %1 WHERE %2 = ?").arg(name, field), {value});
}

// The callback only sets fields; if it throws, update is not reached.
void AddRecord(MmcContext& context, const std::function<void(db::Recordset&)>& write)
{
    db::Recordset& table = context.table();
    table.addNew();
    write(table);
    table.update();
}

} // namespace q40::mmc700
