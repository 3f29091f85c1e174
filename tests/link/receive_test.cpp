// Receiving replies: completion, acknowledgements, refusals, foreign frames, the system's notices
// and forced log-outs, and replies cut into writes anywhere.
#include "link_fixture.h"

namespace q40::test {
namespace {

using q40sim::Reaction;
using q40sim::WritePlan;

// Records of MMC 104: the port and a name of 12 bytes.
QByteArray stations(int count, const QByteArray& tag = QByteArray())
{
    // A record takes 14 bytes: a two-byte port, high byte first, and the name padded with blanks.
    // The high byte is fixed at 0, so count must stay below 256, and a name with its tag must not
    // exceed 12 characters.
    QByteArray payload;
    for (int i = 0; i < count; ++i) {
        payload.append(char(0));
        payload.append(char(i + 1));
        QByteArray name = "ST" + QByteArray::number(i + 1) + tag;
        payload += name + QByteArray(12 - name.size(), ' ');
    }
    return payload;
}

class Receive : public LinkFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first, because connecting needs the running simulator and the
        // redirected ports.
        LinkFixture::SetUp();
        goOnLine();
    }

    int ackCount() const
    {
        return countFromProgram([](const link::FrameHeader& h) { return h.kind == link::FrameKindAck; });
    }

    // The acknowledgements the system has read, once `expected` of them have arrived (they go out
    // as the reply completes, and the system's thread reads them a moment later).
    int acks(int expected)
    {
        // Waits for at least the expected number, then a little longer so that a surplus
        // acknowledgement can show up too. The count is returned, so the caller's comparison fails
        // on too many as well as on too few. With 0 expected the first wait ends at once and just
        // the pause remains.
        eventually([&] { return ackCount() >= expected; }, 2000);
        timing::pause(10);
        return ackCount();
    }

    std::vector<QVariantList> stored() const { return configRows(QStringLiteral("104")); }

    void fillTable()
    {
        // Puts a marker row in the table. A failed reply must leave it alone, so finding it
        // afterwards shows that nothing was stored or deleted.
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 104"));
        rs->addNew();
        rs->setField(0, 99);
        rs->setField(1, QStringLiteral("BEFORE"));
        rs->update();
    }
};

TEST_F(Receive, ATwoFrameReplyInOneWriteIsAcknowledgedOnceAndStored)
{
    sim.setItemPayload(5, stations(6));   // 84 bytes: two frames
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_TRUE(request.replyOk);
    EXPECT_EQ(acks(1), 1);
    const auto r = stored();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[5][1].toString(), QStringLiteral("ST6"));
}

TEST_F(Receive, AReplySplitAtEveryByteBoundaryStoresTheSameItem)
{
    LinkRequest request;
    // The reply is two frames of 80 bytes, 160 in all, so the cuts 1 to 159 are all the places
    // where it can fall into two parts.
    for (int cut = 1; cut < 160; ++cut) {
        // Each reply names its cut, so that every one is seen stored.
        const QByteArray tag = "-" + QByteArray::number(cut);
        sim.setItemPayload(5, stations(6, tag));
        sim.setWritePlan({WritePlan::Mode::SplitAt, {cut}, 24, 1});
        request = SendRequestAndWait(5, 255, QString());
        ASSERT_TRUE(request.replyOk) << "cut at " << cut;
        const auto r = stored();
        ASSERT_EQ(r.size(), 6u) << "cut at " << cut;
        for (int i = 0; i < 6; ++i) {
            // Port and name are both compared: the port shows the order of the records, the tag in
            // the name shows that they belong to this round's reply.
            ASSERT_EQ(r[size_t(i)][0].toInt(), i + 1) << "cut at " << cut;
            ASSERT_EQ(r[size_t(i)][1].toString(), QStringLiteral("ST%1%2").arg(i + 1).arg(QString::fromLatin1(tag)))
                << "cut at " << cut;
        }
    }
    // Each reply was acknowledged once, after its last frame: 80 bytes of a 160-byte reply end on
    // a frame of sequence 1, which asks for no acknowledgement of its own.
    EXPECT_EQ(acks(159), 159);
}

TEST_F(Receive, AReplyCutIntoManyWritesIsStoredTheSame)
{
    sim.setItemPayload(5, stations(20));   // 280 bytes: four frames
    // The cuts sit around the critical places: within and at the end of the 8-byte header, at one
    // byte before, on and after the frame end at 80, on the frame end at 240, and one byte before
    // the end at 320.
    sim.setWritePlan({WritePlan::Mode::SplitAt, {1, 7, 8, 79, 80, 81, 200, 239, 240, 319}, 24, 1});
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    ASSERT_TRUE(request.replyOk);
    EXPECT_EQ(stored().size(), 20u);
    EXPECT_EQ(acks(1), 1);
}

TEST_F(Receive, ALongReplyIsAcknowledgedEvery24Frames)
{
    // One 14-byte record per frame makes 48 frames, twice 24. The simulator holds back the next
    // group until the acknowledgement arrives, so a missing one would stall the reply. The last
    // frame is also the 24th of its group and is acknowledged once, which gives two in all.
    sim.setReplyChunk(14);
    sim.setItemPayload(5, stations(48));   // 48 frames of one record each
    sim.setWritePlan({WritePlan::Mode::GroupsAwaitAck, {}, 24, 1});
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    ASSERT_TRUE(request.replyOk);
    EXPECT_EQ(stored().size(), 48u);
    EXPECT_EQ(acks(2), 2);
}

TEST_F(Receive, ARefusedItemStoresNothing)
{
    LinkRequest request;
    // In the second case data frames come before the refusal, so records must not reach the table
    // until the reply has ended well.
    for (Reaction refusal : {Reaction::Refuse, Reaction::RefuseAfterData}) {
        fillTable();
        sim.setItemPayload(5, stations(6));
        sim.script(5, refusal);
        request = SendRequestAndWait(5, 255, QString());
        EXPECT_FALSE(request.replyOk) << q40sim::reactionName(refusal);
        const auto r = stored();
        ASSERT_EQ(r.size(), 1u) << q40sim::reactionName(refusal);
        EXPECT_EQ(r[0][1].toString(), QStringLiteral("BEFORE"));
        // Removes the marker row, so that the next round starts with exactly one again.
        gDbConfig->execute(QStringLiteral("DELETE * FROM 104"));
    }
    // A refusal is acknowledged like any reply.
    EXPECT_EQ(acks(2), 2);
}

TEST_F(Receive, AReplyWithoutAValidLastFrameIsAFailure)
{
    LinkRequest request;
    // Both replies deliver records but no valid end. The request has to fail, and the one row left
    // is the marker, so no part of the reply was stored.
    for (Reaction broken : {Reaction::ForeignFrameMidReply, Reaction::NoLastFrame}) {
        fillTable();
        sim.setItemPayload(5, stations(6));
        sim.script(5, broken);
        request = SendRequestAndWait(5, 255, QString());
        EXPECT_FALSE(request.replyOk) << q40sim::reactionName(broken);
        EXPECT_EQ(stored().size(), 1u) << q40sim::reactionName(broken);
        gDbConfig->execute(QStringLiteral("DELETE * FROM 104"));
    }
}

TEST_F(Receive, AReplyOfAnItemAbove255IsMatchedByTheMarkInTheSubByte)
{
    sim.setItemPayload(300, QByteArray(100, 'x'));
    EXPECT_TRUE(SendRequestAndWait(300, 255, QString()).replyOk);
    const QByteArray request = sim.framesFromProgram().last();
    // The item number is split: 300 - 256 = 44 goes in byte 1, and byte 2 holds the mark 0x1F in
    // place of the 255 passed to the call.
    EXPECT_EQ(static_cast<std::uint8_t>(request.at(1)), 44);
    EXPECT_EQ(static_cast<std::uint8_t>(request.at(2)), 0x1F);
}

TEST_F(Receive, NoticesInsteadOfAReplyFailTheRequestWithTheirMessage)
{
    LinkRequest request;
    const struct {
        Reaction reaction;
        int prompt;
        int title;
    } notices[] = {{Reaction::Notice226, 2302, 2303}, {Reaction::Notice229, 2314, 2315}};
    for (const auto& n : notices) {
        sim.script(5, n.reaction);
        request = SendRequestAndWait(5, 255, QString());
        EXPECT_FALSE(request.replyOk);
        EXPECT_TRUE(scripted.shownMessage(text(n.prompt), text(n.title)));
        // The notices fail the request but keep the session, which also lets the second round use
        // the same connection.
        EXPECT_TRUE(gOnLine);
    }
    // Item 254 frames are never acknowledged.
    EXPECT_EQ(acks(0), 0);
}

struct Logout {
    int sub;
    // The two kinds of log-out show different texts: sub 0 takes its prompt from the language
    // table, other values use a fixed one.
    QString prompt() const { return sub == 0 ? text(2279) : QStringLiteral("Administrator is LogOut...."); }
};

class ForcedLogout : public Receive {
protected:
    // The session end went out, and only then did the connection close.
    void expectSessionEndedThenClosed()
    {
        // The log is read after the connection has gone, so that it already holds both events.
        ASSERT_TRUE(eventually([&] { return sim.openConnections() == 0; }));
        const auto log = sim.log();
        int sessionEnd = -1;
        int closed = -1;
        for (int i = 0; i < log.size(); ++i) {
            const auto& e = log[i];
            // Keeps the first frame of item 254 whose byte 2 is 0, while the close below keeps the
            // last one found. Both start at -1, so a missing event fails one of the two checks at
            // the end.
            if (e.kind == q40sim::LogEntry::Kind::FromProgram && link::ReadFrameHeader(e.frame).itemId == 254
                && e.frame.at(2) == 0 && sessionEnd < 0)
                sessionEnd = i;
            if (e.kind == q40sim::LogEntry::Kind::ClosedByProgram)
                closed = i;
        }
        EXPECT_GE(sessionEnd, 0);
        EXPECT_GT(closed, sessionEnd);
    }
};

TEST_F(ForcedLogout, WhileIdleTheProgramGoesOffLineAndSaysSo)
{
    for (Logout logout : {Logout{0}, Logout{2}}) {
        // The first round is on-line from SetUp. For the second the working copy must be open
        // again before the program connects.
        if (!gOnLine) {
            gDbConfig = db::Database::open(workPath);   // going off-line closed the working copy
            goOnLine();
        }
        sim.sendForcedLogout(logout.sub);
        // Polling also runs the event loop, without which the program would not get to read the
        // notice.
        ASSERT_TRUE(eventually([] { return !gOnLine; })) << logout.sub;
        EXPECT_TRUE(scripted.shownMessage(logout.prompt(), text(2280))) << logout.sub;
        expectSessionEndedThenClosed();
        // Without this the second round could find the session end of the first one.
        sim.clearLog();
    }
}

TEST_F(ForcedLogout, InTheMiddleOfAReplyTheRequestFails)
{
    sim.setItemPayload(5, stations(20));
    sim.script(5, Reaction::LogoutMidReply);
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_FALSE(request.replyOk);
    EXPECT_FALSE(gOnLine);
    EXPECT_FALSE(gDbConfig) << "state 3 closes the working copy";
    EXPECT_TRUE(scripted.shownMessage(text(2279), text(2280)));
    expectSessionEndedThenClosed();
    // A further request must fail cleanly although both the connection and the working copy are
    // gone.
    request = SendRequestAndWait(5, 255, QString());
    EXPECT_FALSE(request.replyOk);
}

TEST_F(ForcedLogout, SentRightBehindAReplyItIsNotLost)
{
    sim.setItemPayload(5, stations(6));
    sim.script(5, Reaction::LogoutAfterReply);
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_TRUE(request.replyOk);
    // The working copy is closed by now, so the rows are read from its file. Finding all six shows
    // that the reply was stored before the log-out closed the database.
    EXPECT_EQ(stored().size(), 6u);
    EXPECT_FALSE(gOnLine);
    EXPECT_TRUE(scripted.shownMessage(text(2279), text(2280)));
    expectSessionEndedThenClosed();
}

TEST_F(ForcedLogout, WhileOffLineItChangesNothing)
{
    // Clears the flag alone and leaves the connection open, so the notice does reach the program
    // and has to be ignored there.
    gOnLine = false;
    sim.sendForcedLogout(2);
    // There is no event to wait for when nothing should happen, so a fixed pause gives the notice
    // time to arrive.
    timing::pause(50);
    EXPECT_TRUE(scripted.prompts().isEmpty());
    EXPECT_EQ(sim.openConnections(), 1);
}

} // namespace
} // namespace q40::test
