#pragma once
#include "mmc/common/keyed_record.h"
#include "mmcapi/mmc_description.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// How the sheets of MMC 500-599 write their records (keyed edits: keyed_record.h). Every write
// runs inside the save dispatcher's transaction: a value that a field cannot hold throws, and
// the whole save, deletes included, is rolled back.
namespace q40::mmc500 {

// Replaces the table's records (or a tenant's, when `tenant` is given) by one new record,
// written by `write` (the tenant key first, when given).
void ReplaceWithOneRecord(MmcContext& context, const std::function<void(db::Recordset&)>& write,
                          std::optional<int> tenant = std::nullopt);

// The number in a cell, or `emptyValue` when the cell is empty.
QVariant NumberOrDefault(const QString& cell, qint64 emptyValue);

} // namespace q40::mmc500
