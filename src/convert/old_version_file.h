#pragma once
#include <QString>

namespace q40::db { class Database; }

// Configuration files as older versions of the program wrote them, made from a file of the
// program's own version (the template, or a file filled for the tests) and cut to the layout of
// the old version (convert/version_layout.h): a table that a later step creates or replaces is
// left out, a table that a later step re-creates has only the fields that step carries over. For
// trying the conversion (q40dbgen --old-version), for the files at full capacity of older
// versions (q40fullfile --version) and for the tests; no old file is kept.
namespace q40::convert {

// The passcode such a file carries unless it is given another.
inline const QString kOldVersionPasscode = QStringLiteral("1234");

// Cuts the tables of `file`, which has the program's own layout, to the layout of `version`
// (IsKnownLayout), keeping their rows, and stamps the version in file_info. Throws db::DbError on
// a failure and for a version whose layout is not known.
void CutToVersionLayout(db::Database& file, int version);

// Writes the file at `target` (replacing it): a copy of `templatePath` cut to the layout of
// `version`, with the passcode given. Throws db::DbError on a failure.
void WriteOldVersionFile(const QString& templatePath, const QString& target, int version,
                         const QString& passcode = kOldVersionPasscode);

} // namespace q40::convert
