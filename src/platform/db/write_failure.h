#pragma once
#include "platform/db/db_error.h"

namespace q40::db {

// Why a write did not reach the file, where the cause lies outside the program and a user can act
// on it.
enum class WriteFailure {
    ReadOnly,  // the file, its folder or the connection is write-protected
    DiskFull,  // no room on the disk for the file or its journal
    Busy,      // another program held the file longer than the wait for it
    IoError,   // the disk or the network failed while the file was read or written
};

// The DbError the layer throws for such a failure (its code stays Generic); a caller that tells
// the user catches it before DbError.
class WriteFailureError : public DbError {
public:
    WriteFailureError(WriteFailure cause, const QString& message) : DbError(DbErrorCode::Generic, message), cause_(cause) {}
    WriteFailure cause() const { return cause_; }

private:
    WriteFailure cause_;
};

} // namespace q40::db
