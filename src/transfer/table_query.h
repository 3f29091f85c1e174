#pragma once
#include <QString>
#include <functional>

namespace q40::db { class Database; }

// The four queries of the transfer window that tie a wire item to its MMC table and compare that
// table between the configuration file being uploaded and the working copy.
namespace q40::transfer {

// The MMC number of the first applicable TREE_TEXT row of the wire item; 0 when none applies or
// the reference database cannot be read.
int GetMmcOfMsg(int itemId);

// Whether the item's table in `file` holds a record. False when the item has no MMC; a table
// missing from the file (or any other database error) reaches the caller.
bool HasTableData(db::Database& file, int itemId);

// The most fields the ordering of MakeSQL lists.
constexpr int kMaxOrderFields = 128;

// "SELECT * from <mmc> ORDER BY [f0], [f1], ..." over the fields of the table as `file` holds it
// (at most the first 128), so that any database holding the same records reads them in the same
// order. The names come from the file, so each enters the query bracketed; a name that cannot be
// bracketed, an MMC without an applicable TREE_TEXT row, a missing table or any error gives the
// empty text.
QString MakeSQL(db::Database& file, int mmc);

// Runs `sql` on the file and on the working copy and tells whether both give the same records in
// the same order: same counts, same fields, and each value equal (numbers by value, texts letter
// for letter; Null equals Null or the empty text, never 0). `progress` (0..100) is told after
// each record. Any error gives false.
bool CompareRecordsets(db::Database& file, db::Database& work, const QString& sql,
                       const std::function<void(double)>& progress = {});

} // namespace q40::transfer
