/*
 * Gives the rules their two databases and the queries on the reference one, throwing DbError
 * instead of following a null pointer when a database is not open.
 */
#include "rules/config_access.h"
#include "core/globals.h"

namespace q40::rules {

db::Database& ReferenceDb()
{
    if (!gDbSheetInfo)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("The reference database is not open"));
    return *gDbSheetInfo;
}

db::Database& ConfigDb()
{
    if (!gDbConfig)
        throw db::DbError(db::DbErrorCode::Closed, QStringLiteral("No configuration is open"));
    return *gDbConfig;
}

std::unique_ptr<db::Recordset> OpenValueList(int mmc)
{
    return ReferenceDb().openRecordset(QStringLiteral("SELECT * FROM item_select WHERE mmc_no = ?"), {mmc});
}

std::unique_ptr<db::Recordset> OpenDefaultList(int mmc)
{
    return ReferenceDb().openRecordset(QStringLiteral("SELECT * FROM item_default WHERE mmc_no = ?"), {mmc});
}

QString TenantColumn(int tenant)
{
    // Tenants count from 0 in the code and from 1 in the field names: tenant 0 gives tenant1_no.
    return QStringLiteral("tenant%1_no").arg(tenant + 1);
}

} // namespace q40::rules
