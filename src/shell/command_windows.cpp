/*
 * Holds the program's single set of window callbacks, created empty on first use and replaced
 * whole by SetCommandWindows.
 */
#include "shell/command_windows.h"

namespace q40 {

namespace {

CommandWindows& installed()
{
    static CommandWindows windows;
    return windows;
}

} // namespace

void SetCommandWindows(CommandWindows windows)
{
    installed() = std::move(windows);
}

const CommandWindows& commandWindows()
{
    return installed();
}

} // namespace q40
