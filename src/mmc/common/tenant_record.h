#pragma once
#include "platform/db/recordset.h"
#include <QString>
#include <functional>

// Per-tenant records: one record per tenant of a table, keyed by the tenant index in a field the
// sheet names (tenant_no as a rule).
namespace q40 {

// Moves the table to the first record of the tenant; false (and the cursor where it was) when
// the tenant has none.
bool FindTenantRecord(db::Recordset& table, int tenant, const QString& keyField = QStringLiteral("tenant_no"));
// Edits the tenant's record, or adds one keyed by the tenant when it has none, lets `write` set
// its fields and writes it. A value that does not fit its field throws.
void WriteTenantRecord(db::Recordset& table, int tenant, const QString& keyField,
                       const std::function<void(db::Recordset& record)>& write);

} // namespace q40
