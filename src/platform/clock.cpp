/*
 * Answers each time query from the newest override, or from the system clock when there is none;
 * overrides chain through previous_.
 */
#include "platform/clock.h"

namespace q40 {

namespace {

const ScopedClockOverride* gClockOverride = nullptr;

} // namespace

QDateTime CurrentDateTime()
{
    return gClockOverride ? gClockOverride->when_ : QDateTime::currentDateTime();
}

QDate CurrentDate()
{
    return CurrentDateTime().date();
}

QTime CurrentTime()
{
    return CurrentDateTime().time();
}

ScopedClockOverride::ScopedClockOverride(const QDateTime& when) : previous_(gClockOverride), when_(when)
{
    gClockOverride = this;
}

ScopedClockOverride::~ScopedClockOverride()
{
    // Relies on overrides being destroyed in reverse order of their creation.
    gClockOverride = previous_;
}

} // namespace q40
