#pragma once
#include "mmcapi/mmc_description.h"
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

// Saves that replace records instead of editing them. Both run inside the save dispatcher's
// transaction, so a row that cannot be written leaves the old records in place.
namespace q40 {

// A rewrite limited to the keys the sheet shows: the records whose `keyField` holds the key of a
// data row are deleted, then one record per data row is added (key set first, then `writeRow`).
// Records of keys that no row shows (ports left out of a partial setting, another tenant's
// entries) are kept. A row whose key is invalid (a null QVariant) is skipped.
void RewriteShownKeys(MmcContext& context, const QString& keyField, const std::function<QVariant(int row)>& keyOfRow,
                      const std::function<void(int row, db::Recordset& record)>& writeRow);

// A list kept compact: the rows that hold an entry, sorted by their key, written as records
// numbered from 0 in `numberField`; the list's old records are deleted first. Where the list is
// one of several in the table (a tenant's list), `scopeField` and `scopeValue` name it and its
// records carry that value. A list without entries gets the placeholder record when one is
// given.
struct CompactingList {
    QString numberField;                                   // 0, 1, 2 ... in key order
    std::function<bool(int row)> isEntry;                  // rows that hold an entry
    std::function<void(int row, db::Recordset& record)> writeRow;
    std::function<QVariant(int row)> sortKey;              // none: the sheet's order
    QString scopeField;                                    // empty: the whole table is the list
    QVariant scopeValue;
    std::function<void(db::Recordset& record)> placeholder;   // none: an empty list stays empty
};
// The number of entries written.
int RewriteCompactingList(MmcContext& context, const CompactingList& list);

// Orders keys as a list shows them: numbers by value, before texts; texts without regard to case.
bool KeyBefore(const QVariant& a, const QVariant& b);

} // namespace q40
