#pragma once
#include "platform/db/recordset.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>
#include <vector>

// The keyed edit the sheets save with: find the record that holds the keys, edit it when it is
// there, add one with its keys set when it is not, let the caller set the value fields and write
// it. It opens no transaction of its own: it runs inside the save's, and a value a field cannot
// hold throws to the caller, which rolls the whole save back.
namespace q40 {

// The key fields of a record and their values ("tenant_no" = 1, "entry_no" = 7), in the order a
// new record gets them.
using RecordKeys = std::vector<std::pair<QString, QVariant>>;
// Sets fields of the record being edited or added.
using RecordWrite = std::function<void(db::Recordset& record)>;

// Moves the table to the first record whose key fields hold the values; false (and the cursor
// where it was) when none does.
bool FindKeyedRecord(db::Recordset& table, const RecordKeys& keys);

// The step every keyed edit ends with: edits the record the table stands on when `found`, or adds
// one and lets `setKeys` set its keys; then `write` sets the value fields and the record is
// written. For the sheets whose new record takes its keys from elsewhere than the find.
void EditOrAddRecord(db::Recordset& table, bool found, const RecordWrite& setKeys, const RecordWrite& write);

// Keyed edit: edits the record with the keys, or adds one with the keys set (by name, in order).
void WriteKeyedRecord(db::Recordset& table, const RecordKeys& keys, const RecordWrite& write);

} // namespace q40
