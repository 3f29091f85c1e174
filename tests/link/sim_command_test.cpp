// The simulator as a command: it serves a configuration file on the address it is given.
#include "link_fixture.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include "common/test_paths.h"

namespace q40::test {
namespace {

// Adds a simulator in its own process to the one of the fixture, and takes care that the process
// does not outlive the test.
class SimCommand : public LinkFixture {
protected:
    void TearDown() override
    {
        // The process is asked to end first and is killed only if it is still there after three
        // seconds.
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(3000))
                process.kill();
        }
        LinkFixture::TearDown();
    }
    QProcess process;
};

TEST_F(SimCommand, ServesAConfigurationFileOnTheAddressGiven)
{
    const QString program = (q40::test::programDir() + QStringLiteral("/q40sim"));
    if (!QFileInfo::exists(program))
        GTEST_SKIP() << "q40sim is not built";
    // The fixture's own simulator is stopped, so that only the process can answer the connection.
    sim.stop();
    // Port 0 lets the operating system choose free ports, so the real numbers have to be read from
    // the output.
    process.start(program, {QStringLiteral("--config"), systemPath, QStringLiteral("--address"), QStringLiteral("127.0.0.1"),
                            QStringLiteral("--link-port"), QStringLiteral("0"), QStringLiteral("--relogin-port"), QStringLiteral("0"),
                            QStringLiteral("--file-port"), QStringLiteral("0"), QStringLiteral("--passcode"), QStringLiteral("2468")});
    ASSERT_TRUE(process.waitForStarted(5000));
    QByteArray out;
    QRegularExpressionMatch ports;
    const QRegularExpression line(QStringLiteral("link (\\d+), re-login (\\d+)"));
    // The output can arrive in pieces, so it is collected and the pattern is tried on the whole of
    // it each time.
    ASSERT_TRUE(eventually([&] {
        process.waitForReadyRead(10);
        out += process.readAllStandardOutput();
        ports = line.match(QString::fromLatin1(out));
        return ports.hasMatch();
    })) << out.toStdString();
    link::SetPortRedirect(link::kLinkPort, ports.captured(1).toInt());
    link::SetPortRedirect(link::kReloginPort, ports.captured(2).toInt());

    ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
    // The passcode given on the command line comes back in the identity record, which shows that
    // the option reached the session.
    EXPECT_EQ(configRows(QStringLiteral("20000"))[0][4].toString(), QStringLiteral("2468"));
    gOnLine = true;
    DisconnectFromSystem();
    // Every frame both ways is printed.
    EXPECT_TRUE(eventually([&] {
        // The frame looked for is the session end: fe is item 254, and the 00 after it marks the
        // end.
        process.waitForReadyRead(10);
        out += process.readAllStandardOutput();
        return out.contains("<- 01 fe 00 f0 00 01 00 ef") && out.contains("closed by the program");
    })) << out.toStdString();
}

} // namespace
} // namespace q40::test
