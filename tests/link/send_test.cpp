// Sending an item: the frames the system receives, and what its answers do to the outcome.
#include "link_fixture.h"
#include "link/item_upload.h"

namespace q40::test {
namespace {

using q40sim::UploadAnswer;

// Each test starts with a live session, because SetUp goes on line once the fixture itself is up.
// A test that needs a broken link breaks it itself.
class Send : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        goOnLine();
    }

    // MMC 104 rows: port and name.
    void stations(int count)
    {
        // The old rows go and the new ones come in one transaction. A count of 0 leaves the table
        // empty, which the empty table test relies on.
        db::Transaction transaction(*gDbConfig);
        gDbConfig->execute(QStringLiteral("DELETE * FROM 104"));
        auto rs = gDbConfig->openRecordset(QStringLiteral("SELECT * FROM 104"));
        for (int i = 1; i <= count; ++i) {
            rs->addNew();
            rs->setField(0, i);
            rs->setField(1, QStringLiteral("N%1").arg(i));
            rs->update();
        }
        rs->close();
        transaction.commit();
    }

    // Picks the upload frames out of all the frames the simulator received, by the op byte at
    // index 3. The cast matters where char is signed: 0xF1 would otherwise be negative and fail
    // the comparison.
    QList<QByteArray> uploadFrames() const
    {
        QList<QByteArray> out;
        for (const QByteArray& f : sim.framesFromProgram())
            if (static_cast<std::uint8_t>(f.at(3)) >= 0xF1 && static_cast<std::uint8_t>(f.at(3)) <= 0xF4)
                out.append(f);
        return out;
    }
};

TEST_F(Send, TheFramesOfAnItemAreCutByRecordsAndFilledWith0xFF)
{
    // A frame is 80 bytes with an 8 byte header, so 72 are left for data. Five records take 70,
    // and the sixth goes whole into the second frame instead of being split over the last two
    // bytes.
    stations(6);   // 6 records of 14 bytes: 70 + 14
    LinkRequest request = UploadItemToSystem(5, link::OpUploadSingle);
    EXPECT_TRUE(request.replyOk);
    EXPECT_TRUE(request.framesSent);
    const auto frames = uploadFrames();
    ASSERT_EQ(frames.size(), 2);
    // In these headers the sixth byte numbers the frames from 1 and the seventh is the data
    // length, 0x46 = 70 and 0x0e = 14. The eighth is ff while frames follow and ef on the last
    // one.
    QByteArray first = QByteArray::fromHex("0105fff1000146ff");
    QByteArray second = QByteArray::fromHex("0105fff100020eef");
    // A record is the port in two bytes, high byte first, and the name filled with spaces to 12
    // characters: "N1" and ten spaces.
    for (int i = 1; i <= 5; ++i)
        first += QByteArray::fromHex("00") + char(i) + "N" + QByteArray::number(i) + QByteArray(10, ' ');
    second += QByteArray::fromHex("0006") + "N6" + QByteArray(10, ' ');
    first += QByteArray(80 - first.size(), char(0xFF));
    second += QByteArray(80 - second.size(), char(0xFF));
    EXPECT_EQ(frames[0].toHex(' '), first.toHex(' '));
    EXPECT_EQ(frames[1].toHex(' '), second.toHex(' '));
    // The system must keep the 84 data bytes only, without the headers and the 0xFF filling.
    EXPECT_EQ(sim.uploadedItem(5), first.mid(8, 70) + second.mid(8, 14));
}

TEST_F(Send, TheOpByteTellsThePlaceOfTheItem)
{
    LinkRequest request;
    stations(1);
    // 0x1F1 is wider than a byte: only its low part, 0xF1, may reach the frame.
    for (int op : {0xF2, 0xF3, 0xF4, 0x1F1}) {
        request = UploadItemToSystem(5, op);
        EXPECT_TRUE(request.replyOk);
        EXPECT_EQ(static_cast<std::uint8_t>(uploadFrames().last().at(3)), op & 0xFF);
    }
}

TEST_F(Send, AFrameRefusedAnywhereFailsTheItemAndTheRestIsNotSent)
{
    LinkRequest request;
    stations(30);   // 420 bytes: six frames of five records
    // The first, a middle and the last frame are refused. The log is cleared for each pass, so the
    // count of frames equals the number of the refused one.
    for (int refused : {1, 2, 6}) {
        sim.clearLog();
        sim.scriptUploadFrame(5, refused, UploadAnswer::Refuse);
        request = UploadItemToSystem(5, link::OpUploadSingle);
        EXPECT_FALSE(request.replyOk) << refused;
        EXPECT_EQ(uploadFrames().size(), refused) << refused;
    }
}

TEST_F(Send, AnUnansweredFrameFailsTheItemByTheTimeOut)
{
    fastTimeOuts();
    stations(30);
    sim.scriptUploadFrame(5, 3, UploadAnswer::Silence);
    LinkRequest request = UploadItemToSystem(5, link::OpUploadSingle);
    EXPECT_FALSE(request.replyOk);
    // The third frame was sent and never answered, so the fourth must not follow it.
    EXPECT_EQ(uploadFrames().size(), 3);
}

TEST_F(Send, AConnectionLostDuringAnItemFailsIt)
{
    stations(30);
    sim.scriptUploadFrame(5, 2, UploadAnswer::Close);
    LinkRequest request = UploadItemToSystem(5, link::OpUploadSingle);
    EXPECT_FALSE(request.replyOk);
    // Unlike a refusal, a close during the upload also takes the program off line and shows the
    // message of a lost connection.
    EXPECT_FALSE(gOnLine);
    EXPECT_TRUE(scripted.shownMessage(text(2270) + QStringLiteral("\r\n") + text(2271), text(2272)));
}

// Why an item did not get through, for the message of its caller: an item that cannot be
// packed, then each way of not taking the third of six frames.
TEST_F(Send, AFailedItemSaysWhy)
{
    LinkRequest request;
    fastTimeOuts();
    sim.setTrickleInterval(10);   // an answer of 800 ms, over the 300 ms it has
    request = UploadItemToSystem(999, link::OpUploadSingle);   // no layout
    EXPECT_EQ(request.sendFailure, SendFailure::NotPacked);
    stations(30);
    // The closed case has to stay last: it takes the link down, and an upload after it would fail
    // whatever its own answer was.
    const struct {
        const char* name;
        UploadAnswer answer;
        SendFailure why;
    } cases[] = {
        {"accepted", UploadAnswer::Accept, SendFailure::None},
        {"refused", UploadAnswer::Refuse, SendFailure::Refused},
        {"garbage", UploadAnswer::Garbage, SendFailure::NoAnswer},
        {"silence", UploadAnswer::Silence, SendFailure::NoAnswer},
        {"trickle", UploadAnswer::Trickle, SendFailure::NoAnswer},
        {"closed", UploadAnswer::Close, SendFailure::LinkLost},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sim.scriptUploadFrame(5, 3, c.answer);
        request = UploadItemToSystem(5, link::OpUploadSingle);
        EXPECT_EQ(request.replyOk, c.why == SendFailure::None);
        EXPECT_EQ(request.sendFailure, c.why);
        // The wait gives up after 300 ms while the answer still runs for about 500 ms more.
        // Without the pause its remaining bytes could be taken for an answer to the next upload.
        if (c.answer == UploadAnswer::Trickle)
            timing::pause(1000);   // the late answer ends before the next item starts
    }
}

TEST_F(Send, AnEmptyTableSendsNothingAndRefusesNothing)
{
    stations(0);
    LinkRequest request = UploadItemToSystem(5, link::OpUploadSingle);
    // Nothing to send counts as success, so replyOk alone does not prove that the system got data;
    // framesSent tells the two apart.
    EXPECT_TRUE(request.replyOk);
    EXPECT_FALSE(request.framesSent);
    EXPECT_TRUE(uploadFrames().isEmpty());
}

TEST_F(Send, AnItemThatCannotBePackedFailsAfterASuccessToo)
{
    // A good request comes first, to show that its success does not carry over into the result of
    // the failed upload.
    LinkRequest request = SendRequestAndWait(5, 255, QString());
    ASSERT_TRUE(request.replyOk);
    request = UploadItemToSystem(999, link::OpUploadSingle);   // no layout
    EXPECT_FALSE(request.replyOk);
    EXPECT_TRUE(uploadFrames().isEmpty());
}

TEST_F(Send, OnAClosedSocketTheFirstFrameIsBuiltAndNothingSent)
{
    stations(1);
    link::Socket().close();
    LinkRequest request = UploadItemToSystem(5, link::OpUploadSingle);
    EXPECT_FALSE(request.replyOk);
    // The flag is set although no frame reached the system, so it must not be read as proof of
    // delivery.
    EXPECT_TRUE(gFirstFrameSent);
    EXPECT_TRUE(uploadFrames().isEmpty());
}

} // namespace
} // namespace q40::test
