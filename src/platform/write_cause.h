#pragma once
#include "platform/db/write_failure.h"
#include <QString>

// Why a file could not be written, told by the error number the system gave for the failing
// call (errno), never guessed from what the program was doing.
namespace q40::files {

// The cause behind an error number: a folder or disk that may not be written (EACCES, EPERM,
// EROFS), a full disk (ENOSPC, EDQUOT, EFBIG), or any other failure of the disk or network.
db::WriteFailure WriteFailureOfError(int error);

// The error number the system gives when a small scratch file is written in `folder` and removed
// again; 0 when that works. Asked after a write there failed without saying why.
int FolderWriteError(const QString& folder);

} // namespace q40::files
