#pragma once
#include <QDateTime>

namespace q40::mmc500 {

// The PC's date and time, as the date-time sheet reads it.
inline QDateTime ClockNow()
{
    return QDateTime::currentDateTime();
}

} // namespace q40::mmc500
