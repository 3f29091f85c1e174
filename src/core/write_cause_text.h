#pragma once
#include "platform/db/write_failure.h"
#include <QString>
#include <optional>

// What the user reads of why a file could not be written or made: one sentence naming the cause
// the system gave, placed under the message of what failed.
namespace q40 {

// The sentence for a cause; with the system's error number, an error of no known cause quotes
// the system's own words for it. Empty for error number 0 with no cause.
QString WriteCauseText(db::WriteFailure cause, int error = 0);
// The same from the error number alone; empty for 0.
QString WriteCauseTextOfError(int error);

// Why a file is used read-only: another program holds it (no cause), or no lock file could be
// made beside it, for the cause given.
using ReadOnlyCause = std::optional<db::WriteFailure>;
// "The file was opened read-only, because ...": a save or an import refused on that ground.
QString OpenedReadOnlyText(const ReadOnlyCause& cause);

namespace WriteCauseTexts {
constexpr int OpenedReadOnlyElsewhere = 32412;      // another program had it open
constexpr int OpenedReadOnlyFolder = 32440;         // no lock: the folder is write-protected
constexpr int OpenedReadOnlyDiskFull = 32441;       // no lock: the disk is full
constexpr int OpenedReadOnlyNoLock = 32442;         // no lock, for another cause
constexpr int FolderWriteProtected = 32443;
constexpr int DiskFull = 32444;
constexpr int SystemSaid = 32445;                   // %1 the system's words for the error
constexpr int InUse = 32422;                        // another program kept the file
constexpr int DiskError = 32423;                    // the disk or the network failed
} // namespace WriteCauseTexts

} // namespace q40
