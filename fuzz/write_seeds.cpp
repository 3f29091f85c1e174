// Writes the starting inputs of every fuzz target: fuzz_seeds FOLDER makes FOLDER/<target>/.
#include "targets/fuzz_targets.h"

#include <QDir>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
        return 2;
    }
    q40::fuzz::InitOnce();
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    for (const auto& target : q40::fuzz::Targets())
        target.writeSeeds(folder.filePath(QString::fromLatin1(target.name)));
    return 0;
}
