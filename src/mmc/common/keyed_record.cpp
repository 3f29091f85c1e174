/*
 * Finds a record by a set of key values and then edits it, or adds one that carries those keys.
 * The search result alone picks the branch, and both branches share the same write and update.
 */
#include "mmc/common/keyed_record.h"
#include "platform/db/criteria.h"

namespace q40 {

bool FindKeyedRecord(db::Recordset& table, const RecordKeys& keys)
{
    db::Criteria criteria;
    // The first key starts the criteria and each later one is joined with "and", so a record must
    // match all keys.
    for (const auto& [field, value] : keys)
        criteria = criteria.isEmpty() ? db::Criteria::eq(field, value) : (criteria && db::Criteria::eq(field, value));
    table.findFirst(criteria);
    return !table.noMatch();
}

void EditOrAddRecord(db::Recordset& table, bool found, const RecordWrite& setKeys, const RecordWrite& write)
{
    if (found) {
        table.edit();
    } else {
        table.addNew();
        setKeys(table);
    }
    // Runs after the keys are set, so a key field written here replaces the key's value.
    write(table);
    table.update();
}

void WriteKeyedRecord(db::Recordset& table, const RecordKeys& keys, const RecordWrite& write)
{
    EditOrAddRecord(
        table, FindKeyedRecord(table, keys),
        [&keys](db::Recordset& record) {
            for (const auto& [field, value] : keys)
                record.setField(field, value);
        },
        write);
}

} // namespace q40
