// Every fuzz target's starting inputs and every input a fuzzer found a fault with (kept in
// inputs/<target>/) run through the target's entry point in the normal build.
#include "targets/fuzz_targets.h"
#include "core/globals.h"
#include "platform/db/database.h"
#include "shell/config_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "common/test_paths.h"

namespace q40::test {
namespace {

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int run(const fuzz::Target& target, const QByteArray& input)
{
    return target.run(reinterpret_cast<const std::uint8_t*>(input.constData()), std::size_t(input.size()));
}

class FuzzCases : public ::testing::Test {
protected:
    void SetUp() override { fuzz::InitOnce(); }
    void TearDown() override { gDbConfig.reset(); }

    // The files of a folder, sorted, so that a failure names the same input every time.
    static QStringList filesOf(const QString& folder)
    {
        QStringList paths;
        for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Name))
            paths.append(QDir(folder).filePath(name));
        return paths;
    }
};

TEST_F(FuzzCases, KeptInputsAndSeedsRunThroughEveryTarget)
{
    QTemporaryDir seeds;
    for (const auto& target : fuzz::Targets()) {
        const QString name = QString::fromLatin1(target.name);
        target.writeSeeds(seeds.filePath(name));
        QStringList inputs = filesOf((q40::test::sourceDir() + QStringLiteral("/tests/fuzz_cases/inputs/")) + name);
        inputs += filesOf(seeds.filePath(name));
        EXPECT_FALSE(inputs.isEmpty()) << name.toStdString();
        for (const QString& path : inputs) {
            SCOPED_TRACE(path.toStdString());
            EXPECT_EQ(run(target, readAll(path)), 0);
        }
    }
}

// The receiver's target drives the real receiver: a reply of the seeds is stored.
TEST_F(FuzzCases, TheFrameSeedsReachTheStoreOfTheReceiver)
{
    QTemporaryDir seeds;
    fuzz::WriteFrameSeeds(seeds.path());
    const fuzz::Target& frames = fuzz::Targets().front();
    for (const QString& seed : {QStringLiteral("names_whole"), QStringLiteral("names_cut")}) {
        SCOPED_TRACE(seed.toStdString());
        ASSERT_TRUE(gDbConfig || run(frames, QByteArray("\x05\x00\x00", 3)) == 0);
        gDbConfig->execute(QStringLiteral("DELETE FROM 104"));
        run(frames, readAll(seeds.filePath(seed)));
        ASSERT_TRUE(gDbConfig);
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 104 ORDER BY port_no"));
        QStringList names;
        for (; !rs->eof(); rs->moveNext())
            names.append(rs->field(1).toString());
        EXPECT_EQ(names, QStringList({"ST0", "ST1", "ST2", "ST3", "ST4", "ST5"}));
    }
}

// A file of the configuration seed passes the check that a customer's file goes through.
TEST_F(FuzzCases, TheConfigurationSeedIsAFileTheProgramOpens)
{
    QTemporaryDir seeds;
    fuzz::WriteConfigSeeds(seeds.path());
    const QByteArray seed = readAll(seeds.filePath(QStringLiteral("small.QVM")));
    ASSERT_FALSE(seed.isEmpty());
    // Within the fuzzer's input length for the target (fuzz/run.sh): every table of the version
    // is there, empty but for the header tables.
    EXPECT_LT(seed.size(), 1024 * 1024);
    gFilePath = seeds.filePath(QStringLiteral("small.QVM"));
    gOnLine = false;
    gTransferMode = 0;
    EXPECT_EQ(SystemValidCheck(), kCheckPassed);
}

} // namespace
} // namespace q40::test
