#pragma once
#include "platform/db/database.h"
#include <QString>
#include <QStringList>
#include <QVariantList>

// The generated reference database and template as tests use them: as writable copies in a
// test's own folder, so a test may add rows without touching the build's files.
namespace q40::test {

// The folder of SheetInfo_Q40.mdb and init_Q40.mdb in the build.
QString programDbDir();

// Copies the program database `name` (for example "init_Q40.mdb") to `target` and makes the
// copy writable. False when it could not be copied.
bool CopyProgramDb(const QString& name, const QString& target);

// One row added to `table` with its values bound: fields[i] takes values[i].
void InsertRow(db::Database& db, const QString& table, const QStringList& fields, const QVariantList& values);

} // namespace q40::test
