/*
 * Turns three path macros set at compile time into QStrings, without checking the folders.
 */
#include "common/test_paths.h"

namespace q40::test {

QString sourceDir()
{
    return QStringLiteral(Q40_SOURCE_DIR);
}

QString programDir()
{
    return QStringLiteral(Q40_PROGRAM_DIR);
}

QString builtFixtureDir()
{
    return QStringLiteral(Q40_BUILT_FIXTURE_DIR);
}

} // namespace q40::test
