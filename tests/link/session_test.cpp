// Connecting, the session start and its answers, the wait and its time-outs, Cancel.
#include "link_fixture.h"
#include "link/link_socket.h"
#include "core/wait_message.h"
#include "link/online.h"

#include <QElapsedTimer>
#include <QTimer>

namespace q40::test {
namespace {

using dialogs::MsgIcon;
using dialogs::PromptKind;
using q40sim::Reaction;

// The tests start without a connection. They either call ConnectToSystem and leave gOnLine to
// themselves, or use goOnLine for the whole start.
class Session : public LinkFixture {
protected:
    // Builds the text of a failed connection. With second at 0 the text still ends in the line
    // break, and the comparison needs it there.
    QString failure(int first, int second) const
    {
        return text(first) + QStringLiteral("\r\n") + (second > 0 ? text(second) : QString());
    }
    bool shown(const QString& prompt, int title) const { return scripted.shownMessage(prompt, text(title)); }
};

TEST_F(Session, TheSessionStartsAndTheIdentityRecordIsStored)
{
    ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
    EXPECT_EQ(link::Socket().state(), link::LinkSocket::StateConnected);
    const auto identity = configRows(QStringLiteral("20000"));
    ASSERT_EQ(identity.size(), 1u);
    EXPECT_EQ(identity[0][0].toInt(), 128);
    EXPECT_EQ(identity[0][3].toInt(), 1);
    EXPECT_EQ(identity[0][4].toString(), QStringLiteral("4321"));
    // The two fields are checked as one number: 4 and 11 give 4 * 100 + 11 = 411.
    EXPECT_EQ(identity[0][6].toInt() * 100 + identity[0][7].toInt(), 411);
    EXPECT_EQ(identity[0][8].toInt(), 1);
    EXPECT_EQ(identity[0][9].toInt(), 0);   // the ring plans are in the record
    EXPECT_EQ(identity[0][10].toInt(), 0);
    EXPECT_TRUE(scripted.prompts().isEmpty());
    // The identity record is never acknowledged.
    EXPECT_EQ(countFromProgram([](const link::FrameHeader& h) { return h.kind == link::FrameKindAck; }), 0);
}

TEST_F(Session, GivingUpAtThePasscodeEndsTheSessionBeforeTheConnectionCloses)
{
    ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
    // The flag is raised by hand, so that the check after the disconnect shows it being cleared
    // and not merely never set.
    gOnLine = true;
    // A wrong passcode: the passcode dialog gives up and disconnects.
    DisconnectFromSystem();
    EXPECT_FALSE(gOnLine);
    // The simulator notices the close some time after the call returns, so the log is read only
    // once no connection is left open.
    ASSERT_TRUE(eventually([&] { return sim.openConnections() == 0; }));
    const auto log = sim.log();
    // Both start at -1 for "not found" and end as positions in the log. The later comparison then
    // proves the order: the session end first, the close after it.
    int sessionEnd = -1;
    int closed = -1;
    for (int i = 0; i < log.size(); ++i) {
        // Item 254 serves both ends of a session. The byte at index 2 tells them apart: 1 starts
        // it, 0 ends it.
        if (log[i].kind == q40sim::LogEntry::Kind::FromProgram && link::ReadFrameHeader(log[i].frame).itemId == 254
            && log[i].frame.at(2) == 0)
            sessionEnd = i;
        if (log[i].kind == q40sim::LogEntry::Kind::ClosedByProgram)
            closed = i;
    }
    EXPECT_GE(sessionEnd, 0);
    EXPECT_GT(closed, sessionEnd);
    // Nothing was requested beyond the session.
    EXPECT_EQ(countFromProgram([](const link::FrameHeader& h) { return h.itemId != 254; }), 0);
}

// One way for the system to turn down the session start, with the extra message it causes.
struct SessionAnswer {
    const char* what;
    Reaction reaction;
    int prompt;       // the notice's own message, 0 when none
    int title;
};

// GoogleTest finds this by its name and signature and prints the case by its label instead of its
// raw bytes.
void PrintTo(const SessionAnswer& c, std::ostream* os)
{
    *os << c.what;
}

class SessionRefused : public Session, public ::testing::WithParamInterface<SessionAnswer> {};

TEST_P(SessionRefused, TheConnectionFailsWithTheMessagesOfTheAnswer)
{
    fastTimeOuts();
    const SessionAnswer& a = GetParam();
    // The answer is scripted before connecting, since the session start is sent and answered
    // inside ConnectToSystem.
    sim.script(254, a.reaction);
    EXPECT_FALSE(ConnectToSystem(link::kLinkPort)) << a.what;
    // Silence and a plain close bring no message of their own, so only the general failure below
    // is expected for them.
    if (a.prompt > 0) {
        EXPECT_TRUE(shown(text(a.prompt), a.title)) << a.what;
    }
    // Every case ends with this message. For the empty identity both checks use text 2157 and
    // title 2228; they differ only in the line break that failure() adds.
    EXPECT_TRUE(shown(failure(2157, 0), 2228)) << a.what;
    EXPECT_EQ(link::Socket().state(), link::LinkSocket::StateClosed) << a.what;
    ASSERT_TRUE(eventually([&] { return sim.openConnections() == 0; })) << a.what;
}

INSTANTIATE_TEST_SUITE_P(Answers, SessionRefused,
                         ::testing::Values(SessionAnswer{"empty identity", Reaction::EmptyIdentity, 2157, 2228},
                                           SessionAnswer{"notice 226", Reaction::Notice226, 2302, 2303},
                                           SessionAnswer{"notice 229", Reaction::Notice229, 2314, 2315},
                                           SessionAnswer{"no answer in time", Reaction::Silence, 0, 0},
                                           SessionAnswer{"closed instead of an answer", Reaction::Close, 0, 0}));

TEST_F(Session, NoListenerIsReportedAtOnceWithTheConnectionMessage)
{
    // The link port is pointed at the simulator's file port, and then the simulator stops, so the
    // connection is tried on a port where it no longer listens.
    link::SetPortRedirect(link::kLinkPort, sim.filePort());
    sim.stop();
    const int limit = timing::scaledMs(link::kReplyTimeoutMs);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ConnectToSystem(link::kLinkPort));
    // Half the reply time-out is the dividing line: a result before it cannot have come from
    // waiting the time-out out.
    EXPECT_LT(clock.elapsed(), limit / 2) << "a refused connection does not wait for the time-out";
    // A connection that was never made adds text 9191. A session start that fails on an open
    // connection leaves the second line empty.
    EXPECT_TRUE(shown(failure(2157, 9191), 2228));
    EXPECT_EQ(link::Socket().state(), link::LinkSocket::StateClosed);
}

TEST_F(Session, APeerThatTricklesTheSessionStartIsCutOffAtTheLimit)
{
    fastTimeOuts();
    const int limit = timing::scaledMs(link::kReplyTimeoutMs);
    // One byte far inside every time-out: each arrival would restart the reply timer, and the
    // 80 bytes of the answer would take several time-outs.
    sim.setTrickleInterval(limit / 15);
    sim.script(254, Reaction::Trickle);
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(ConnectToSystem(link::kLinkPort));
    EXPECT_LT(clock.elapsed(), 3 * limit) << "the session start has one limit in all";
    EXPECT_TRUE(shown(failure(2157, 0), 2228));
    EXPECT_EQ(link::Socket().state(), link::LinkSocket::StateClosed);
}

TEST_F(Session, AnAddressThatIsNoIPv4AddressFailsTheConnection)
{
    fastTimeOuts();
    // A host name is not looked up; it fails with the same message as a system that cannot be
    // reached.
    gIpAddr = QStringLiteral("system.example");
    EXPECT_FALSE(ConnectToSystem(link::kLinkPort));
    EXPECT_TRUE(shown(failure(2157, 9191), 2228));
}

TEST_F(Session, TheAddressNoticeAnsweredYesGoesOnOnTheReloginPort)
{
    sim.setAddressNotice(QHostAddress(QStringLiteral("10.1.2.3")));
    sim.script(254, Reaction::AddressNotice);
    // The question comes up inside ConnectToSystem, so its answer must be queued before the call.
    scripted.queueMessage(dialogs::MsgResult::Yes);
    ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
    const auto asked = scripted.prompts(PromptKind::MessageBox);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0].title, text(2310));
    EXPECT_EQ(asked[0].icon, MsgIcon::Question);
    EXPECT_EQ(asked[0].prompt, text(2311) + QStringLiteral("10.1.2.3") + text(2312) + QString(10, QLatin1Char(' '))
                                   + QStringLiteral("\r\n\r\n") + text(2313) + QStringLiteral("\r\n"));
    // The session start went again to the re-login port, and the session goes on there.
    const auto log = sim.log();
    // Each matching log entry adds 1. The port, item 254 and the start byte must all fit, so
    // neither the first start on the link port nor a session end is counted.
    int startsOnRelogin = 0;
    for (const auto& e : log)
        startsOnRelogin += e.kind == q40sim::LogEntry::Kind::FromProgram && e.listenerPort == sim.reloginPort()
                           && link::ReadFrameHeader(e.frame).itemId == 254 && e.frame.at(2) == 1;
    EXPECT_EQ(startsOnRelogin, 1);
    gOnLine = true;
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_TRUE(request.replyOk);
    // An ordinary request must use the new connection too, not only the session start.
    EXPECT_EQ(sim.log().last().listenerPort, sim.reloginPort());
}

TEST_F(Session, TheAddressNoticeAnsweredNoFailsTheConnection)
{
    sim.script(254, Reaction::AddressNotice);
    scripted.queueMessage(dialogs::MsgResult::No);
    EXPECT_FALSE(ConnectToSystem(link::kLinkPort));
    // Answering No ends like any other failed session start, with the general message and a closed
    // socket.
    EXPECT_TRUE(shown(failure(2157, 0), 2228));
    EXPECT_EQ(link::Socket().state(), link::LinkSocket::StateClosed);
}

TEST_F(Session, InUserModeOneTheSessionStartIsFollowedByItem96)
{
    // This global adds a step to the connection: item 96 goes out after the session start. It is
    // set back at the end, so that later tests connect without the step.
    gUserMode = 1;
    ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
    EXPECT_EQ(countFromProgram([](const link::FrameHeader& h) { return h.itemId == 96 && h.kind == link::FrameKindLast; }), 1);
    gUserMode = 0;
}

TEST_F(Session, InUserModeOneARefusedItem96FailsTheConnection)
{
    gUserMode = 1;
    // The session start itself succeeds here. The refusal of item 96 alone must be enough to fail
    // the whole connection.
    sim.script(96, Reaction::Refuse);
    EXPECT_FALSE(ConnectToSystem(link::kLinkPort));
    EXPECT_TRUE(shown(failure(2157, 0), 2228));
    gUserMode = 0;
}

TEST_F(Session, ARequestOnAClosedSocketFailsAtOnceWithoutSendingOrTiming)
{
    // The test never connects, so the socket is closed from the start. An idle reply timer shows
    // that the failure did not come from a wait.
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_FALSE(request.replyOk);
    EXPECT_FALSE(link::ReplyTimerActive());
    // The session end on a closed socket sends nothing either and leaves the failure.
    request = SendRequestAndWait(254, 0, QString());
    EXPECT_FALSE(request.replyOk);
    EXPECT_TRUE(sim.framesFromProgram().isEmpty());
}

TEST_F(Session, TheSessionEndIsSentWithoutAWait)
{
    goOnLine();
    LinkRequest request = SendRequestAndWait(254, 0, QString());
    // The result is a success as soon as the frame is handed over, because no answer is awaited
    // and no timer is started.
    EXPECT_TRUE(request.replyOk);
    EXPECT_FALSE(link::ReplyTimerActive());
    // One of the two frames is the session start that goOnLine sent, the other is the end. The
    // count is polled because the call returns before the simulator has to have read the frame.
    ASSERT_TRUE(eventually([&] { return sentFrames(254).size() == 2; }));
}

TEST_F(Session, ARequestWithoutAnswerFailsByTheTimeOut)
{
    fastTimeOuts();
    goOnLine();
    sim.script(5, Reaction::Silence);
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_FALSE(request.replyOk);
    // A time-out and a cancel both clear replyOk; cancelled is what tells them apart.
    EXPECT_FALSE(request.cancelled);
    EXPECT_TRUE(gOnLine);   // a time-out alone does not take the program off-line
}

TEST_F(Session, EveryArrivalRestartsTheReplyTimer)
{
    fastTimeOuts();
    goOnLine();
    const int timeout = timing::scaledMs(link::kReplyTimeoutMs);
    // The payload is 84 bytes, and at 12 bytes a frame that makes 84 / 12 = 7 frames.
    sim.setReplyChunk(12);
    sim.setItemPayload(5, QByteArray(14 * 6, 'a'));   // 7 frames
    // Arrivals closer than the time-out: the reply takes longer than one time-out and succeeds.
    sim.setWritePlan({q40sim::WritePlan::Mode::FramePerWrite, {}, 24, timeout / 4});
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_TRUE(request.replyOk);
    // A gap of three time-outs fails it.
    sim.setWritePlan({q40sim::WritePlan::Mode::SplitAt, {80}, 24, 3 * timeout});
    request = SendRequestAndWait(5, 255, QString());
    EXPECT_FALSE(request.replyOk);
}

TEST_F(Session, CancelEndsTheWaitAtOnceAndCountsOnlyForThatWait)
{
    goOnLine();
    sim.script(5, Reaction::Silence);
    // The timer fires while SendRequestAndWait is still waiting, which works only because the wait
    // processes events. At a tenth of the time-out, the cancel is sure to come before the
    // time-out.
    QTimer::singleShot(timing::scaledMs(link::kReplyTimeoutMs) / 10, [] { CancelWait(); });
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_FALSE(request.replyOk);
    EXPECT_TRUE(request.cancelled);
    EXPECT_FALSE(link::ReplyTimerActive());
    // The same request again must be answered normally: the cancel must not stay set and end the
    // next wait.
    request = SendRequestAndWait(5, 255, QString());
    EXPECT_TRUE(request.replyOk);
    EXPECT_FALSE(request.cancelled);
}

TEST_F(Session, ASocketCloseWhileOffLineChangesNothing)
{
    // gOnLine stays false after this, and that is the condition under test: a close is reported
    // only to a program that is on line.
    ASSERT_TRUE(ConnectToSystem(link::kLinkPort));
    sim.dropConnection();
    ASSERT_TRUE(eventually([&] { return link::Socket().state() != link::LinkSocket::StateConnected; }));
    // Gives a late message the time to appear; without the pause the empty list of prompts would
    // prove little.
    timing::pause(20);
    EXPECT_TRUE(scripted.prompts().isEmpty());
}

TEST_F(Session, ALostConnectionFailsTheCurrentWaitWithItsMessage)
{
    goOnLine();
    // Part of the reply has already arrived when the connection goes, and it must not count as an
    // answer.
    sim.script(5, Reaction::CloseMidReply);
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_FALSE(request.replyOk);
    EXPECT_FALSE(gOnLine);
    EXPECT_TRUE(scripted.shownMessage(text(2270) + QStringLiteral("\r\n") + text(2271), text(2272)));
    // The requests after it fail at once.
    request = SendRequestAndWait(5, 255, QString());
    EXPECT_FALSE(request.replyOk);
}

TEST_F(Session, APeerThatNeverEndsItsReplyIsCutOff)
{
    goOnLine();
    sim.script(5, Reaction::Flood);
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    EXPECT_FALSE(request.replyOk);
    EXPECT_FALSE(gOnLine);
    // The first line is text 2273 here and not 2270, so being cut off for sending too much reads
    // differently from a lost connection.
    EXPECT_TRUE(scripted.shownMessage(text(2273) + QStringLiteral("\r\n") + text(2271), text(2272)));
    EXPECT_EQ(link::Socket().state(), link::LinkSocket::StateClosed);
}

// More bytes than any reply may hold can wait unread when the program is too busy to read them as
// they come; the socket cuts the peer off itself, and the link ends as when the receiver does it.
TEST_F(Session, APeerCutOffByTheSocketLeavesItClosed)
{
    goOnLine();
    // The bytes are handed straight to the socket, one more than it may hold, so the limit is
    // passed without a real flood.
    link::Socket().received(QByteArray(link::LinkSocket::kMaxPendingBytes + 1, '\x55'));
    ASSERT_TRUE(eventually([] { return !gOnLine; }));
    EXPECT_TRUE(scripted.shownMessage(text(2273) + QStringLiteral("\r\n") + text(2271), text(2272)));
    EXPECT_EQ(link::Socket().state(), link::LinkSocket::StateClosed);
}

} // namespace
} // namespace q40::test
