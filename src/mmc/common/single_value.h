#pragma once
#include "mmcapi/mmc_description.h"
#include <QString>
#include <QVariant>

// Single-value sheets: one system-wide value, in the cell of row 1, column 0, kept in field 0
// of the one record of the MMC's table.
namespace q40 {

constexpr int kSingleValueRow = 1;
constexpr int kSingleValueCol = 0;

// The value cell, trimmed.
QString SingleValueCell(MmcContext& context);

// Shows an option: the value-list text of the stored code, or of `notSetCode` when the table
// has no record or its field 0 is Null or 255.
void FillSingleOption(MmcContext& context, int notSetCode);

// Replaces the table's records by one record holding `value` in field 0.
void StoreSingleValue(MmcContext& context, const QVariant& value);

} // namespace q40
