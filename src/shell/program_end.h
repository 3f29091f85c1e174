#pragma once
#include <functional>

// Ending the program at once, without the exit question: after the third wrong passcode and
// after a language change. Tests put their own handler in, so that the test program lives on.
namespace q40 {

// Closes the databases and ends the process (or runs the installed handler instead).
void EndProgram();

// Installs a handler in place of ending the process; an empty function puts the default back.
void SetEndProgramHandler(std::function<void()> handler);

} // namespace q40
