#pragma once
#include <functional>

// Every time-out and pause of the program goes through here, so that one factor (the
// environment variable Q40_TIME_SCALE, 1 when unset; tests run with 0.01) speeds them all up.
namespace q40::timing {

// `ms` times the scale factor, rounded; a factor that is missing, not a number or negative
// counts as 1.
int scaledMs(int ms);

// Runs the event loop (nested, on this thread) until `done` returns true or `timeoutMs`
// milliseconds have passed; true when `done` was met. The time-out is taken as given: pass
// scaledMs(...) of the program's time-out. `done` is tested before the first wait and after every
// batch of events, so it must be set from an event handler (a socket, a timer, a button).
// While waits are being ended (endAllWaits) it returns false at once.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);

// Lets events run for `ms` milliseconds (as given, not scaled again).
void pause(int ms);

// How many waits of waitUntil are running now, one inside the other.
int activeWaits();

// Ends every running wait at once and makes each new one return at once, until resumeWaits:
// the program is closing and the code under the waits must unwind before any window goes.
void endAllWaits();
bool waitsEnded();
void resumeWaits();

} // namespace q40::timing
