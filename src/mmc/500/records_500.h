#pragma once
#include "mmcapi/mmc_description.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// How the sheets of MMC 500-599 find and write their records. Every write runs inside the
// save dispatcher's transaction: a value that a field cannot hold throws, and the whole save,
// deletes included, is rolled back.
namespace q40::mmc500 {

// The key fields of a record and their values ("tenant_no" = 1, "timer_no" = 7).
using RecordKeys = std::vector<std::pair<QString, QVariant>>;

// Moves the table to the first record with the keys; false (the cursor where it was) when none.
bool FindRecord(db::Recordset& table, const RecordKeys& keys);
// Keyed edit: edits the record with the keys, or adds one with its keys set, lets `write` set
// the value fields and writes it.
void WriteKeyedRecord(db::Recordset& table, const RecordKeys& keys, const std::function<void(db::Recordset&)>& write);

// Replaces the table's records (or a tenant's, when `tenant` is given) by one new record,
// written by `write` (the tenant key first, when given).
void ReplaceWithOneRecord(MmcContext& context, const std::function<void(db::Recordset&)>& write,
                          std::optional<int> tenant = std::nullopt);

// The number in a cell, or `emptyValue` when the cell is empty.
QVariant NumberOrDefault(const QString& cell, qint64 emptyValue);

} // namespace q40::mmc500
