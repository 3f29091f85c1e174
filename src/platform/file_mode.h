#pragma once
#include <QString>

// A file is often written under a scratch name and renamed over its real name, so that it is
// never half written. The scratch file is created private to the user; before the rename it must
// get the mode the real file should have.
namespace q40::files {

// The mode (permission bits) for a file written in place of `target`: the target's own when it
// exists, otherwise what the process's umask leaves of rw-rw-rw-, as for any new file.
unsigned modeFor(const QString& target);

// Gives `file` that mode. False when it could not be changed.
bool setMode(const QString& file, unsigned mode);

} // namespace q40::files
