// The command-line programs the build makes take no option they do not know: --help prints the
// usage on standard output and ends with 0; an unknown option is refused with exit code 2 and a
// message on standard error. Neither does any work (q40fullfile --help used to write a 3 MB
// configuration file named "--help").
#include "common/test_paths.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace q40::test {
namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
    QStringList filesLeft;   // in the working folder
};

// Runs a program of the build in an empty working folder of its own.
Outcome run(const QString& program, const QStringList& arguments)
{
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.start(QDir(programDir()).filePath(program), arguments);
    Outcome result;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    result.filesLeft = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    return result;
}

// Each program, with the arguments that would make it work were the option not there.
const struct Tool {
    const char* name;
    QStringList work;
} kTools[] = {
    {"q40fullfile", {QStringLiteral("out.QVM")}},
    {"q40dbgen", {QStringLiteral("--source"), QStringLiteral("."), QStringLiteral("--out"), QStringLiteral("db")}},
    {"q40fieldnames", {QStringLiteral("--source"), QStringLiteral("."), QStringLiteral("--out"), QStringLiteral("gen")}},
    {"q40sim", {QStringLiteral("--link-port"), QStringLiteral("0")}},
    {"q40xlsread", {QStringLiteral("--sheets"), QStringLiteral("book.xls")}},
    {"q40lockpeer", {QStringLiteral("site.QVM")}},
};

TEST(CommandLine, HelpPrintsTheUsageAndDoesNothingElse)
{
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        for (const QStringList& arguments : {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("-h")} + tool.work}) {
            const Outcome r = run(QString::fromLatin1(tool.name), arguments);
            EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
            EXPECT_TRUE(r.out.contains(QLatin1String(tool.name))) << "the usage names the program\n"
                                                                  << r.out.toStdString();
            EXPECT_TRUE(r.filesLeft.isEmpty()) << r.filesLeft.join(' ').toStdString();
        }
    }
}

TEST(CommandLine, AnUnknownOptionIsRefusedWithExitCodeTwo)
{
    for (const Tool& tool : kTools) {
        SCOPED_TRACE(tool.name);
        for (const QString& unknown : {QStringLiteral("--frobnicate"), QStringLiteral("-z")}) {
            const Outcome r = run(QString::fromLatin1(tool.name), QStringList{unknown} + tool.work);
            EXPECT_EQ(r.exitCode, 2) << r.out.toStdString() << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(unknown.mid(unknown.lastIndexOf(QLatin1Char('-')) + 1)))
                << "the message names it\n"
                << r.err.toStdString();
            EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
            EXPECT_TRUE(r.filesLeft.isEmpty()) << r.filesLeft.join(' ').toStdString();
        }
    }
}

// The writers of older files make only the layouts the conversion knows (V1.01 to V4.11): any
// other version is refused before a file is written.
TEST(CommandLine, AVersionWithoutAKnownLayoutIsRefused)
{
    for (const char* version : {"100", "412", "0"}) {
        SCOPED_TRACE(version);
        const QString n = QString::fromLatin1(version);
        for (const Outcome& r : {run(QStringLiteral("q40fullfile"), {QStringLiteral("--version"), n, QStringLiteral("out.QVM")}),
                                 run(QStringLiteral("q40dbgen"), {QStringLiteral("--old-version"), n, QStringLiteral("--template"),
                                                                  QDir(programDir()).filePath(QStringLiteral("DB_Q40/init_Q40.mdb")),
                                                                  QStringLiteral("--out"), QStringLiteral("old.QVM")})}) {
            EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("101 to 411"))) << r.err.toStdString();
            EXPECT_TRUE(r.filesLeft.isEmpty()) << r.filesLeft.join(' ').toStdString();
        }
    }
}

} // namespace
} // namespace q40::test
