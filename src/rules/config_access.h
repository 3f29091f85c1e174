#pragma once
#include "platform/db/database.h"

// The two databases the rules read, with a clear failure when one is not open.
namespace q40::rules {

db::Database& ReferenceDb();   // gDbSheetInfo
db::Database& ConfigDb();      // gDbConfig

// The MMC's rows of item_select (its value list) or item_default (its default texts).
std::unique_ptr<db::Recordset> OpenValueList(int mmc);
std::unique_ptr<db::Recordset> OpenDefaultList(int mmc);

// The name of a tenant's station-number field of table 724: tenant1_no or tenant2_no.
QString TenantColumn(int tenant);

} // namespace q40::rules
