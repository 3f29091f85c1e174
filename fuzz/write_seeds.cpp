// Writes the starting inputs of every fuzz target: fuzz_seeds FOLDER makes FOLDER/<target>/.
#include "platform/command_options.h"
#include "targets/fuzz_targets.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    const q40::cli::Parsed parsed =
        q40::cli::ParseArguments(argc, argv, {}, {"fuzz_seeds", "usage: fuzz_seeds FOLDER\n", 1, 1});
    if (!parsed.args)
        return parsed.exitCode;
    q40::fuzz::InitOnce();
    const QDir folder(parsed.args->positional.first());
    for (const auto& target : q40::fuzz::Targets())
        target.writeSeeds(folder.filePath(QString::fromLatin1(target.name)));
    return 0;
}
