// A second program for the tests of the file lock: it takes the lock of a file with the program's
// own lock code, prints what came of it (held, in-use, unreadable or cannot-lock) and lets go at
// once, or, with --hold, when its standard input closes.
#include "platform/command_options.h"
#include "platform/file_lock.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const q40::cli::Usage usage{"q40lockpeer",
                                "Usage: q40lockpeer [--hold] FILE\n"
                                "  Takes the lock of FILE and prints held, in-use, unreadable or cannot-lock.\n"
                                "  --hold  keeps a lock it took until its standard input closes.\n",
                                1, 1};
    const q40::cli::Parsed parsed = q40::cli::ParseArguments(argc, argv, {{"--hold"}}, usage);
    if (!parsed.args)
        return parsed.exitCode;
    using Result = q40::FileLock::Result;
    q40::FileLock lock(parsed.args->positional.constFirst());
    const Result result = lock.tryLock();
    const char* said = result == Result::Held            ? "held"
                       : result == Result::HeldElsewhere ? "in-use"
                       : result == Result::Unreadable    ? "unreadable"
                                                         : "cannot-lock";
    std::printf("%s\n", said);
    std::fflush(stdout);
    if (result == Result::Held && parsed.args->has("--hold")) {
        char block[256];
        while (std::fread(block, 1, sizeof block, stdin) > 0) {
        }
    }
    return 0;
}
