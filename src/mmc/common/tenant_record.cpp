/*
 * Turns the tenant index into a one-field key and leaves the search, the adding and the writing to
 * the keyed-record helpers.
 */
#include "mmc/common/tenant_record.h"
#include "mmc/common/keyed_record.h"

namespace q40 {

bool FindTenantRecord(db::Recordset& table, int tenant, const QString& keyField)
{
    return FindKeyedRecord(table, {{keyField, tenant}});
}

void WriteTenantRecord(db::Recordset& table, int tenant, const QString& keyField,
                       const std::function<void(db::Recordset& record)>& write)
{
    WriteKeyedRecord(table, {{keyField, tenant}}, write);
}

} // namespace q40
