#include "shell/program_end.h"
#include "core/globals.h"

#include <cstdlib>

namespace q40 {

namespace {
std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}
} // namespace

void EndProgram()
{
    if (handler()) {
        handler()();
        return;
    }
    // Closing rolls back what is unfinished and releases the files before the process goes.
    gDbConfig.reset();
    gDbLink.reset();
    gDbSheetInfo.reset();
    std::exit(0);
}

void SetEndProgramHandler(std::function<void()> h)
{
    handler() = std::move(h);
}

} // namespace q40
