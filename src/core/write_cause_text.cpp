/*
 * Maps a write failure, or the system error number behind it, to a sentence loaded by string id.
 * The error number matters only for IoError; the other causes have fixed sentences.
 */
#include "core/write_cause_text.h"
#include "core/lang.h"
#include "platform/write_cause.h"

#include <cstring>

namespace q40 {

using namespace WriteCauseTexts;

QString WriteCauseText(db::WriteFailure cause, int error)
{
    switch (cause) {
    case db::WriteFailure::ReadOnly: return LoadTitleString(FolderWriteProtected);
    case db::WriteFailure::DiskFull: return LoadTitleString(DiskFull);
    case db::WriteFailure::Busy: return LoadTitleString(InUse);
    case db::WriteFailure::IoError: break;
    }
    if (error == 0)
        return LoadTitleString(DiskError);
    return LoadTitleString(SystemSaid).arg(QString::fromLocal8Bit(std::strerror(error)));
}

QString WriteCauseTextOfError(int error)
{
    // Zero stops here, since WriteCauseText would take it as a failure without a number and load
    // DiskError.
    return error == 0 ? QString() : WriteCauseText(files::WriteFailureOfError(error), error);
}

QString OpenedReadOnlyText(const ReadOnlyCause& cause)
{
    if (!cause)
        return LoadTitleString(OpenedReadOnlyElsewhere);
    switch (*cause) {
    case db::WriteFailure::ReadOnly: return LoadTitleString(OpenedReadOnlyFolder);
    case db::WriteFailure::DiskFull: return LoadTitleString(OpenedReadOnlyDiskFull);
    // Busy and IoError both end here.
    default: return LoadTitleString(OpenedReadOnlyNoLock);
    }
}

} // namespace q40
