#pragma once
#include <QString>

// Configuration files as older versions of the program wrote them, made from the template and
// the step table: a table that a later step creates is left out, a table that a later step
// re-creates has only the fields that step carries over, and file_info holds the version and a
// passcode (a file without one is refused when it is opened, converted or not). For trying the
// conversion (q40dbgen --old-version) and for its tests; no old file is kept.
namespace q40::convert {

// The passcode such a file carries unless it is given another.
inline const QString kOldVersionPasscode = QStringLiteral("1234");

// Writes the file at `target` (replacing it). Throws db::DbError on a failure.
void WriteOldVersionFile(const QString& templatePath, const QString& target, int version,
                         const QString& passcode = kOldVersionPasscode);

} // namespace q40::convert
