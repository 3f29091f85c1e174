#pragma once

namespace q40 {

// The database version of the configuration in hand, times 100 (411 for V4.11).
// Set to the program's own version at start, then by the configuration check and the
// new-file dialog; InitSystemCapacity must follow every such change.
extern int gDbVersion;

} // namespace q40
