#pragma once

namespace q40::test {

// The program's globals as a start leaves them: no configuration open, off-line, today's version
// and country 1, whole sheets (no partial-setting window), no sheet in front and no link state.
void ResetProgramGlobals();

} // namespace q40::test
