// From the site list to on-line work and back: the simulator serves a configuration file, the
// site list points the link at it, the program goes on-line, fetches an MMC, sends a change and
// goes off-line.
#include "link/item_upload.h"
#include "link/online.h"
#include "link/site_list.h"
#include "link_fixture.h"

namespace q40::test {
namespace {

class EndToEnd : public LinkFixture {
protected:
    void prepareSystem() override
    {
        auto system = db::Database::open(systemPath);
        auto rs = system->openRecordset(QStringLiteral("SELECT * FROM 104"));
        for (int port = 1; port <= 8; ++port) {
            rs->addNew();
            rs->setField(0, port);
            rs->setField(1, QStringLiteral("Desk %1").arg(port));
            rs->update();
        }
    }

    void SetUp() override
    {
        LinkFixture::SetUp();
        gDbLink = db::Database::create(dir.filePath(QStringLiteral("LinkInfo_Q40.mdb")));
        gDbLink->execute(QStringLiteral("CREATE TABLE comm_info (address TEXT(255), port TEXT(21), kind BYTE, upgrade BIT)"));
        gIpAddr.clear();
    }

    void TearDown() override
    {
        gDbLink.reset();
        LinkFixture::TearDown();
    }
};

TEST_F(EndToEnd, AChangeSavedOnLineIsInTheSystemsConfigurationAfterwards)
{
    // The site list: the simulator's address, applied and stored.
    link::SiteListForm sites;
    sites.load();
    sites.txtAddr().setText(QStringLiteral("Simulator"));
    sites.txtTel().setText(QStringLiteral("127.000.000.001"));
    scripted.queueMessage(dialogs::MsgResult::Yes);
    sites.cmdAddClick();
    sites.cmdOkClick();
    ASSERT_EQ(gIpAddr, QStringLiteral("127.0.0.1"));

    // On-line, as the Link menu and the passcode dialog do it.
    ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
    gOnLine = true;
    ASSERT_TRUE(FetchBaseItemsFromSystem().replyOk);
    EXPECT_TRUE(gOnLine);

    // MMC 104 opens with the system's values.
    ASSERT_TRUE(link::FetchMmcItems({5, 104, QStringLiteral("104 Station Name")}));
    const auto fetched = configRows(QStringLiteral("104"));
    ASSERT_EQ(fetched.size(), 8u);
    EXPECT_EQ(fetched[2][1].toString(), QStringLiteral("Desk 3"));

    // A change saved on-line goes to the system at once.
    auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 104 WHERE port_no = 3"));
    rs->edit();
    rs->setField(1, QStringLiteral("Reception"));
    rs->update();
    rs->close();
    LinkRequest request = UploadItemToSystem(5, link::OpUploadSingle);
    ASSERT_TRUE(request.replyOk);
    const auto system = sim.configRows(QStringLiteral("104"));
    ASSERT_EQ(system.size(), 8u);
    EXPECT_EQ(system[2][0].toInt(), 3);
    EXPECT_EQ(system[2][1].toString(), QStringLiteral("Reception"));
    EXPECT_EQ(system[7][1].toString(), QStringLiteral("Desk 8"));

    // Reading it back gives what was sent.
    gDbConfig->execute(QStringLiteral("DELETE * FROM 104"));
    request = SendRequestAndWait(5, 255, QString());
    ASSERT_TRUE(request.replyOk);
    EXPECT_EQ(configRows(QStringLiteral("104"))[2][1].toString(), QStringLiteral("Reception"));

    // Off-Line ends the session.
    DisconnectFromSystem();
    EXPECT_FALSE(gOnLine);
    ASSERT_TRUE(eventually([&] { return sim.openConnections() == 0; }));
    const auto last = sim.framesFromProgram().last();
    EXPECT_EQ(last, QByteArray::fromHex("01fe00f0000100ef") + QByteArray(72, '\0'));
    EXPECT_EQ(sim.log().last().kind, q40sim::LogEntry::Kind::ClosedByProgram);
}

TEST_F(EndToEnd, TheProgramsFramesAreTheCataloguesByteForByte)
{
    gIpAddr = QStringLiteral("127.0.0.1");
    ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
    gOnLine = true;
    SendRequestAndWait(5, 255, QString());
    DisconnectFromSystem();
    ASSERT_TRUE(eventually([&] { return sim.openConnections() == 0; }));
    const QByteArray zeros(72, '\0');
    const QList<QByteArray> expected = {
        QByteArray::fromHex("01fe01f0000100ef") + zeros,   // session start
        QByteArray::fromHex("0105fff0000100ef") + zeros,   // request for item 5
        QByteArray::fromHex("0105fff0000100e1") + zeros,   // its acknowledgement
        QByteArray::fromHex("01fe00f0000100ef") + zeros,   // session end
    };
    EXPECT_EQ(sim.framesFromProgram(), expected);
}

} // namespace
} // namespace q40::test
