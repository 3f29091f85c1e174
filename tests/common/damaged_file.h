#pragma once
#include <QString>

// Configuration files damaged as a disk or a bad copy damages them: every table is still named
// in the file and the file opens, but the page of one table's rows holds rubbish.
namespace q40::test {

// Overwrites the first page of `table` in the closed database file `path`. False when the file
// could not be changed.
bool DamageTableRows(const QString& path, const QString& table);

} // namespace q40::test
