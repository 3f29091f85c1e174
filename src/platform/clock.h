#pragma once
#include <QDate>
#include <QDateTime>
#include <QTime>

// The PC's local date and time, as every fill, save, print and window of the program reads it.
// Nothing else asks the system clock, so a test that sets the clock sees the same date in a
// page footer, a log line and the status bar.
namespace q40 {

// The local date and time now, or the time a ScopedClockOverride set.
QDateTime CurrentDateTime();
QDate CurrentDate();
QTime CurrentTime();

// While it lives, the clock reads `when` (it does not advance). Overrides nest: the one made
// last holds until it goes, and then the one before it holds again.
class ScopedClockOverride {
public:
    explicit ScopedClockOverride(const QDateTime& when);
    explicit ScopedClockOverride(const QDate& day) : ScopedClockOverride(QDateTime(day, QTime(12, 0))) {}
    ~ScopedClockOverride();
    ScopedClockOverride(const ScopedClockOverride&) = delete;
    ScopedClockOverride& operator=(const ScopedClockOverride&) = delete;

private:
    const ScopedClockOverride* previous_;
    QDateTime when_;
    friend QDateTime CurrentDateTime();
};

} // namespace q40
