#pragma once
#include <QtGlobal>
#include <exception>

namespace q40 {

// Runs what a user's key or click set off. A failure in a handler ends that one event, as
// the sheet window's handlers end quietly on a run-time failure; it is logged and never
// passed on through the event loop, which cannot carry it.
template <typename F>
void runGuarded(const char* where, F&& work)
{
    try {
        work();
    } catch (const std::exception& e) {
        qWarning("%s: %s", where, e.what());
    }
}

} // namespace q40
