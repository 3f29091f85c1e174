#include "mmc/common/tenant_record.h"

namespace q40 {

bool FindTenantRecord(db::Recordset& table, int tenant, const QString& keyField)
{
    table.findFirst(db::Criteria::eq(keyField, tenant));
    return !table.noMatch();
}

void WriteTenantRecord(db::Recordset& table, int tenant, const QString& keyField,
                       const std::function<void(db::Recordset& record)>& write)
{
    if (FindTenantRecord(table, tenant, keyField)) {
        table.edit();
    } else {
        table.addNew();
        table.setField(keyField, tenant);
    }
    write(table);
    table.update();
}

} // namespace q40
