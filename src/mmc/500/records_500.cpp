/*
 * Replaces stored records by delete and insert, and gives the sheets' save code a default number
 * for emptied cells.
 */
#include "mmc/500/records_500.h"
#include "core/globals.h"
#include "mmc/500/cells_500.h"

namespace q40::mmc500 {

void ReplaceWithOneRecord(MmcContext& context, const std::function<void(db::Recordset&)>& write,
                          std::optional<int> tenant)
{
    const QString name = QString::number(context.mmc);
    db::Recordset& table = context.table();
    // The DELETE names its table by the MMC number; without a tenant it empties the whole table.
    if (tenant)
        gDbConfig->execute(QStringLiteral("DELETE * FROM %1 WHERE tenant_no = ?").arg(name), {*tenant});
    else
        gDbConfig->execute(QStringLiteral("DELETE * FROM %1").arg(name));
    table.addNew();
    if (tenant)
        table.setField(QStringLiteral("tenant_no"), *tenant);
    write(table);
    table.update();
}

QVariant NumberOrDefault(const QString& cell, qint64 emptyValue)
{
    return IsEmptyCell(cell) ? emptyValue : CellNumber(cell);
}

} // namespace q40::mmc500
