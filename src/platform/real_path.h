#pragma once
#include <QString>

namespace q40::files {

// The path of the file `path` names, with every symbolic link resolved: two paths to one file
// (an alias, a linked folder) give the same text. A name not made yet resolves its folder, and a
// link to a file not made yet resolves to where it leads. A hard link is a second name of the
// file itself, which no path text can tell apart: it keeps its own path.
QString RealPathOf(const QString& path);

} // namespace q40::files
