/*
 * Drives the Link menu command from dialog to tree against a simulator started on its own copy of
 * the template database. The fixture starts the simulator first, because the ports to redirect to
 * are known only then, and points the link at the local machine through globals. Each test queues
 * its dialog answers, calls the command and then reads global state, so queueing has to come
 * before the call.
 */
#include "files_fixture.h"
#include "link/link_session.h"
#include "link/link_socket.h"
#include "q40sim/simulator.h"
#include "shell/menu_commands.h"

#include <QFile>
#include <QFileInfo>

namespace q40::test {
namespace {

// Link > On-Line against the simulated telephone system: the identity record is checked in its
// system form and the passcode dialog logs in.
class OnLineLogIn : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        // Saved ahead of the first ASSERT, since TearDown runs even when SetUp fails and would
        // otherwise restore an empty value.
        m_savedScale = qgetenv("Q40_TIME_SCALE");
        qputenv("Q40_TIME_SCALE", "0.1");
        const QString system = path(QStringLiteral("system.QVM"));
        ASSERT_TRUE(QFile::copy(paths::templateDbPath(), system));
        // QFile::copy carries over the permissions of its source, so the copy is made writable
        // whatever the template's are.
        QFile::setPermissions(system, QFile::ReadOwner | QFile::WriteOwner);
        q40sim::Simulator::Options options;
        options.configPath = system;
        options.referencePath = paths::sheetInfoDbPath();
        q40sim::Identity id;
        id.passcode = QStringLiteral("4321");
        options.identity = id;
        QString error;
        ASSERT_TRUE(m_sim.start(options, &error)) << error.toStdString();
        link::SetPortRedirect(link::kLinkPort, m_sim.linkPort());
        link::SetPortRedirect(link::kReloginPort, m_sim.reloginPort());
        gIpAddr = QStringLiteral("127.0.0.1");
    }
    void TearDown() override
    {
        // The link goes down first, while the redirects and the simulator it talks to still exist.
        link::ShutdownLink();
        link::ClearPortRedirects();
        m_sim.stop();
        gIpAddr.clear();
        // qgetenv gives an empty array for an unset variable, so an empty value means the variable
        // is removed, not set to nothing.
        if (m_savedScale.isEmpty())
            qunsetenv("Q40_TIME_SCALE");
        else
            qputenv("Q40_TIME_SCALE", m_savedScale);
        FilesFixture::TearDown();
    }
    q40sim::Simulator m_sim;
    QByteArray m_savedScale;
};

TEST_F(OnLineLogIn, TheSystemsPasscodeOpensTheWorkingCopyOnLine)
{
    // The first entry is wrong and the second matches the simulator's identity, hence exactly one
    // message 2226 below.
    queuePasscodes({QStringLiteral("1234"), QStringLiteral("4321")});
    LinkMenuCommand(0);
    EXPECT_TRUE(modalShown(QStringLiteral("frmPW")));
    EXPECT_EQ(countMessages(text(2226), LoadTitleString(2024)), 1);
    EXPECT_EQ(gPasscode, QStringLiteral("4321"));
    ASSERT_TRUE(gDbConfig);
    EXPECT_EQ(QFileInfo(gDbConfig->path()).absoluteFilePath(), QFileInfo(paths::workDbPath()).absoluteFilePath());
    EXPECT_EQ(programState(), kStateOnLine);
    EXPECT_TRUE(gOnLine);
    EXPECT_GT(leafCount(), 200);
    EXPECT_NE(FindTreeNode(*m_tree, QStringLiteral("on")), nullptr);  // the on-line group
}

TEST_F(OnLineLogIn, CancelLogsOff)
{
    // click() runs the cancel handler before it returns, so the Yes to its question must already
    // be queued.
    m_dialogs.queueModal([this](QObject* form) {
        m_dialogs.queueMessage(MsgResult::Yes);
        qobject_cast<frmPW*>(form)->cmdCancel()->click();
        return 0;
    });
    LinkMenuCommand(0);
    EXPECT_TRUE(modalShown(QStringLiteral("frmPW")));
    EXPECT_FALSE(gOnLine);
    EXPECT_EQ(programState(), kStateClosed);
}

} // namespace
} // namespace q40::test
