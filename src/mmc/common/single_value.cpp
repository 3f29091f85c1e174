/*
 * Shows and stores one value for the whole system, without any key: a fill reads the table's first
 * record, and a store empties the table before adding the single new one.
 */
#include "mmc/common/single_value.h"
#include "core/applicability.h"
#include "core/globals.h"
#include "platform/vb/runtime.h"

namespace q40 {

QString SingleValueCell(MmcContext& context)
{
    return vb::Trim(context.grid().textMatrix(kSingleValueRow, kSingleValueCol));
}

void FillSingleOption(MmcContext& context, int notSetCode)
{
    db::Recordset& table = context.table();
    int code = notSetCode;
    // An empty table skips the read, so notSetCode stands.
    if (!table.eof()) {
        table.moveFirst();
        const QVariant stored = table.field(0);
        if (!stored.isNull() && stored.toInt() != kNotSetByte)
            code = stored.toInt();
    }
    // The code is itself the text number; no column base is added.
    context.grid().setTextMatrix(kSingleValueRow, kSingleValueCol, GetItemText(*context.itemSelect, code));
}

void StoreSingleValue(MmcContext& context, const QVariant& value)
{
    db::Recordset& table = context.table();   // opened first: a missing table fails before the delete
    gDbConfig->execute(QStringLiteral("DELETE * FROM %1").arg(context.mmc));
    table.addNew();
    table.setField(0, value);
    table.update();
}

} // namespace q40
