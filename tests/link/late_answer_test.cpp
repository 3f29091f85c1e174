// Answers that come too late: the program gives up waiting for the answer to one frame, sends
// its next frame, and the answer to the first arrives only then. The system answers in order, so
// the late answer comes before the answer to the next frame; it must not be taken for it.
#include "link_fixture.h"
#include "link/awaited_answer.h"
#include "core/wait_message.h"
#include "core/wire_pack.h"
#include "link/item_upload.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

namespace q40::test {
namespace {

using q40sim::Reaction;
using q40sim::UploadAnswer;

constexpr int kGivenUpItem = 6;   // MMC 105, requested and given up
constexpr int kSentItem = 5;      // MMC 104, uploaded
constexpr int kNextItem = 4;      // MMC 103, requested next
constexpr int kFirstBaseItem = 144;   // MMC 806, the first item of going on-line
constexpr int kSecondBaseItem = 145;  // MMC 8061, the second

enum class Exchange { Request,
                      Upload };

class LateAnswer : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // Replies get 1.5 s and the settle 250 ms: a quarter of a second in which the frame after the
        // settle is surely sent before the answer given up is released.
        qputenv("Q40_TIME_SCALE", "0.05");
        goOnLine();
        db::Transaction transaction(*gDbConfig);
        gDbConfig->execute(QStringLiteral("DELETE * FROM 104"));
        gDbConfig->execute(QStringLiteral("INSERT INTO 104 VALUES (1, 'N1')"));
        transaction.commit();
        // One speed-dial record of 44 bytes for the item given up, two ring modes for the next.
        sim.setItemPayload(kGivenUpItem, QByteArray::fromHex("000100010001") + QByteArray(24, '7')
                                             + QByteArray::fromHex("0002") + QByteArray("LATE        "));
        sim.setItemPayload(kNextItem, QByteArray::fromHex("000102000203"));
    }

    static int settle() { return timing::scaledMs(link::kSettleAfterGiveUpMs); }

    // The released answer is written; the program reads it while its events run. On a loaded
    // machine the settle may be over by then: the program, awaiting nothing, must drop it still.
    static void letTheProgramRead()
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 100)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    // Sends the first frame, whose answer the system holds back until it is released, and
    // expects it to be given up at the time-out.
    void giveUp(Exchange first)
    {
        LinkRequest request;
        sim.setLateDelay(-1);
        if (first == Exchange::Request) {
            sim.script(kGivenUpItem, Reaction::Late);
            request = SendRequestAndWait(kGivenUpItem, 255, QString());
            ASSERT_FALSE(request.replyOk);
        } else {
            sim.scriptUploadFrame(kSentItem, 1, UploadAnswer::Late);
            request = UploadItemToSystem(kSentItem, link::OpUploadSingle);
            ASSERT_EQ(request.sendFailure, SendFailure::NoAnswer);
        }
    }

    std::vector<QVariantList> givenUpRows() const { return configRows(QStringLiteral("105")); }
};

enum class Late { JustAfter,
                  PastSettle };

// Each first frame is answered after its time-out: just after it (within the settle period that
// follows a given-up answer) or well after (past the settle, while the next frame's answer is
// awaited). The next frame is a request answered normally, or an upload frame the system refuses.
TEST_F(LateAnswer, IsNotTakenForTheAnswerToTheNextFrame)
{
    LinkRequest request;
    constexpr Late justAfter = Late::JustAfter;
    constexpr Late pastSettle = Late::PastSettle;
    const struct {
        const char* name;
        Exchange first;
        Exchange next;
        Late late;
    } cases[] = {
        {"an upload frame, then an upload frame", Exchange::Upload, Exchange::Upload, justAfter},
        {"an upload frame, then a request", Exchange::Upload, Exchange::Request, justAfter},
        {"an upload frame, then a request, past the settle", Exchange::Upload, Exchange::Request, pastSettle},
        {"a request, then a request of another item", Exchange::Request, Exchange::Request, justAfter},
        {"a request, then a request of another item, past the settle", Exchange::Request, Exchange::Request, pastSettle},
        {"a request, then an upload frame", Exchange::Request, Exchange::Upload, justAfter},
        {"a request, then an upload frame, past the settle", Exchange::Request, Exchange::Upload, pastSettle},
    };
    const auto untouched = givenUpRows();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        db::Transaction transaction(*gDbConfig);
        gDbConfig->execute(QStringLiteral("DELETE * FROM 103"));
        transaction.commit();

        giveUp(c.first);
        if (c.late == Late::JustAfter) {
            sim.releaseLateAnswers();
            letTheProgramRead();
        } else
            QTimer::singleShot(settle() * 3 / 2, [this] { sim.releaseLateAnswers(); });
        if (c.next == Exchange::Request) {
            request = SendRequestAndWait(kNextItem, 255, QString());
            EXPECT_TRUE(request.replyOk);
            const auto rows = configRows(QStringLiteral("103"));
            EXPECT_EQ(rows.size(), 2u) << "the item was not stored when its request ended";
            if (rows.size() == 2) {
                EXPECT_EQ(rows[1][1].toInt(), 3);
            }
        } else {
            sim.scriptUploadFrame(kSentItem, 1, UploadAnswer::Refuse);
            request = UploadItemToSystem(kSentItem, link::OpUploadSingle);
            EXPECT_FALSE(request.replyOk);
            EXPECT_EQ(request.sendFailure, SendFailure::Refused);
        }
        EXPECT_EQ(givenUpRows(), untouched) << "the reply given up was stored";
    }
}

// An upload frame given up, its answer (an acceptance) held back past the reply limit and the
// settle, and the user sending the item again at once; the system refuses the second frame of
// that send. The answer held back, and the answers that follow it, come while the program waits
// for that send, and it must not be taken as accepted: it fails as refused, or as unanswered when
// the answers come only after the time-out of its own first wait. Once every answer has come, a
// send the system takes gets through, with all its records. The delays are those of the real
// limits (30 s for an answer, a 5 s settle), from the moment the frame given up was sent.
TEST_F(LateAnswer, HeldPastTheLimitsItIsNotTakenAsAcceptanceOfTheNextSend)
{
    LinkRequest request;
    constexpr int limit = link::kReplyTimeoutMs;
    constexpr int settle = link::kSettleAfterGiveUpMs;
    const struct {
        const char* name;
        bool fetchGivenUpFirst;  // the reply to a request of the first base item is held back too
        int heldMs;
        SendFailure resent;
    } cases[] = {
        {"held 32.5 s, within the settle after the time-out", false, limit + settle / 2, SendFailure::Refused},
        {"held 35 s, the time-out and the settle", false, limit + settle, SendFailure::Refused},
        {"held 42.5 s", false, limit + settle + limit / 4, SendFailure::Refused},
        {"held 50 s", false, limit + settle + limit / 2, SendFailure::Refused},
        {"held 80 s, past the next send's first time-out too", false, 2 * limit + settle + limit / 2, SendFailure::NoAnswer},
        {"held 125 s", false, 4 * limit + settle, SendFailure::NoAnswer},
        {"held 50 s behind a reply given up before it", true, limit + settle + limit / 2, SendFailure::Refused},
    };
    // The base items a request brings the link in step with; the working copy keeps its own.
    sim.setItemPayload(kFirstBaseItem, QByteArray::fromHex("000000010101000001"));
    sim.setItemPayload(kSecondBaseItem, QByteArray::fromHex("00010101000000"));
    const auto working = [this] {
        return std::make_pair(configRows(QStringLiteral("806")), configRows(QStringLiteral("8061")));
    };
    const auto untouched = working();
    // Once the system is no longer held up, it answers the frames that came meanwhile in turn.
    sim.setHeldAnswerGap(100);
    int round = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        link::ShutdownLink();
        goOnLine();
        // Seven station names: two frames.
        db::Transaction transaction(*gDbConfig);
        gDbConfig->execute(QStringLiteral("DELETE * FROM 104"));
        for (int port = 1; port <= 7; ++port)
            gDbConfig->execute(QStringLiteral("INSERT INTO 104 VALUES (%1, 'R%2 P%1')").arg(port).arg(++round));
        transaction.commit();

        sim.setLateDelay(-1);
        if (c.fetchGivenUpFirst) {
            sim.script(kFirstBaseItem, Reaction::Late);
            request = SendRequestAndWait(kFirstBaseItem, 255, QString());
            ASSERT_FALSE(request.replyOk);
        } else {
            sim.scriptUploadFrame(kSentItem, 1, UploadAnswer::Late);
        }
        request = UploadItemToSystem(kSentItem, link::OpUploadSingle);
        ASSERT_EQ(request.sendFailure, SendFailure::NoAnswer);

        bool released = false;
        const QObject releaseTimer;  // goes before `released`: a case that stops early stops the timer
        QTimer::singleShot(timing::scaledMs(c.heldMs - limit), &releaseTimer, [this, &released] {
            sim.releaseLateAnswers();
            released = true;
        });
        sim.scriptUploadFrame(kSentItem, 2, UploadAnswer::Refuse);
        request = UploadItemToSystem(kSentItem, link::OpUploadSingle);
        EXPECT_FALSE(request.replyOk) << "a send the system refused was taken as accepted";
        EXPECT_EQ(request.sendFailure, c.resent);

        ASSERT_TRUE(eventually([&] { return released; }, timing::scaledMs(c.heldMs) + 5000));
        letTheProgramRead();
        sim.scriptUploadFrame(kSentItem, 2, UploadAnswer::Accept);
        request = UploadItemToSystem(kSentItem, link::OpUploadSingle);
        EXPECT_TRUE(request.replyOk);
        EXPECT_EQ(sim.uploadedItem(kSentItem), gUploadBuffer) << "the system lacks the records sent";
        EXPECT_EQ(working(), untouched) << "a reply asked for to bring the link in step was stored";
    }
}

// A Cancel while the link settles after an answer given up reaches the request about to go out,
// whichever Cancel it is: the settle ends, the request is cancelled and never sent.
TEST_F(LateAnswer, ACancelDuringTheSettleStopsTheRequestBeforeItGoesOut)
{
    const struct {
        const char* name;
        void (*cancel)();
    } cases[] = {
        {"the busy box's Cancel", [] { CancelWait(); }},
        {"the transfer window's Cancel", [] { CancelAwaitedRequest(false); }},
    };
    const auto requestsOfNextItem = [this] {
        return countFromProgram([](const link::FrameHeader& h) { return h.itemId == kNextItem && h.op == link::OpRequest; });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        giveUp(Exchange::Request);
        const int sentBefore = requestsOfNextItem();
        QTimer::singleShot(settle() / 4, c.cancel);
        const LinkRequest request = SendRequestAndWait(kNextItem, 255, QString());
        EXPECT_TRUE(request.cancelled);
        EXPECT_FALSE(request.replyOk);
        letTheProgramRead();
        EXPECT_EQ(requestsOfNextItem(), sentBefore) << "a request cancelled while it settled went out";
        sim.releaseLateAnswers();
        letTheProgramRead();
    }
}

// A reply given up that comes while the program waits for nothing is acknowledged, as the system
// waits for that, but not stored: the request was reported as failed.
TEST_F(LateAnswer, ComingWhileNothingIsAwaitedItIsAcknowledgedAndNotStored)
{
    const auto untouched = givenUpRows();
    giveUp(Exchange::Request);
    sim.releaseLateAnswers();
    const auto acknowledged = [this] {
        return countFromProgram([](const link::FrameHeader& h) {
            return h.kind == link::FrameKindAck && h.itemId == kGivenUpItem;
        });
    };
    EXPECT_TRUE(eventually([&] { return acknowledged() == 1; }, 3000));
    EXPECT_EQ(givenUpRows(), untouched);
}

} // namespace
} // namespace q40::test
