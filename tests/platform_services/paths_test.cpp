/*
 * Checks where the program looks for its files: writable ones under the data folder, read-only
 * ones under the program folder. Both folders can be moved by environment variables, which the
 * second test changes and then puts back.
 */
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

using namespace q40::paths;

TEST(Paths, WritableFilesLiveInTheDataFolderAndReadOnlyOnesBesideTheProgram)
{
    // The test run has to set this variable. The value is cleaned first so that a trailing slash
    // or a doubled separator does not spoil the text comparisons.
    const QString data = QDir::cleanPath(qEnvironmentVariable("Q40_DATA_HOME"));
    ASSERT_FALSE(data.isEmpty());
    EXPECT_EQ(dataHome(), data);
    EXPECT_EQ(linkDbPath(), data + QStringLiteral("/DB_Q40/LinkInfo_Q40.mdb"));
    EXPECT_EQ(workDbPath(), data + QStringLiteral("/DB_Q40/workdb_Q40.mdb"));
    EXPECT_TRUE(QFileInfo(dataDbDir()).isDir());
    EXPECT_TRUE(QFileInfo(userFilesDir()).isDir());
    EXPECT_EQ(userFilesDir(), data + QStringLiteral("/DB_USER"));

    EXPECT_EQ(sheetInfoDbPath(), programDir() + QStringLiteral("/DB_Q40/SheetInfo_Q40.mdb"));
    EXPECT_EQ(templateDbPath(), programDir() + QStringLiteral("/DB_Q40/init_Q40.mdb"));
    EXPECT_EQ(helpDir(), programDir() + QStringLiteral("/help"));
}

TEST(Paths, EnvironmentMovesTheFolders)
{
    const QByteArray oldProgram = qgetenv("Q40_PROGRAM_DIR");
    const QByteArray oldData = qgetenv("Q40_DATA_HOME");
    const QString moved = oldData + QStringLiteral("/moved");
    qputenv("Q40_PROGRAM_DIR", "/opt/q40/bin");
    qputenv("Q40_DATA_HOME", moved.toUtf8());
    // The checks from here on are EXPECT, not ASSERT: a failure must not leave the function before
    // the old variables are put back. The program folder is compared as text only and need not
    // exist.
    EXPECT_EQ(programDir(), QStringLiteral("/opt/q40/bin"));
    EXPECT_EQ(dataHome(), moved);
    EXPECT_TRUE(QFileInfo(moved).isDir()) << "created on demand";
    // qgetenv gives an empty array for an unset variable, so empty is restored as unset.
    if (oldProgram.isEmpty())
        qunsetenv("Q40_PROGRAM_DIR");
    else
        qputenv("Q40_PROGRAM_DIR", oldProgram);
    qputenv("Q40_DATA_HOME", oldData);
}

} // namespace
