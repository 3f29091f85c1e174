/*
 * Holds one fill's or save's inputs and opens the MMC's table lazily, so a closed configuration
 * throws only when table() is called.
 */
#include "mmcapi/mmc_context.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "platform/db/db_error.h"

namespace q40 {

MmcContext::MmcContext(SheetSurface& sheet, int mmc, int tenant, int group, db::Recordset* itemSelect,
                       db::Recordset* itemDefault)
    : sheet(sheet), mmc(mmc), tenant(tenant), group(group), itemSelect(itemSelect), itemDefault(itemDefault)
{
}

db::Recordset& MmcContext::table()
{
    if (!table_) {
        if (!gDbConfig)
            throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("no configuration is open"));
        // If the open throws, table_ stays empty and the next call tries again.
        table_ = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM %1").arg(mmc));
    }
    return *table_;
}

} // namespace q40
