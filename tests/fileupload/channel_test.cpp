// The program-file channel against the simulated system: lists, acknowledgements, uploads and
// their write reports, and what the user is told when the system breaks off.
#include "channel_fixture.h"
#include "fileupload/file_channel.h"
#include "platform/timing.h"
#include <QElapsedTimer>
#include <QFile>

namespace q40::test {
namespace {

using fileupload::ProgramFileChannel;
using q40sim::FileAnswer;
using q40sim::ProgramStorage;

// The channel is constructed before SetUp() sets the address and the port redirect, so tests rely
// on it reading both when it connects. TearDown() stops the simulator while the channel still
// exists.
class Channel : public ProgramStorageTest {
protected:
    ProgramFileChannel channel_;
};

TEST_F(Channel, ListsTheStorageHoweverTheReplyIsCut)
{
    // Nine entries of 36 bytes make 324 bytes. With 144 to a frame that is 144 + 144 + 36, so
    // three frames.
    const struct {
        const char* name;
        QVector<int> frameEntryBytes;
        bool byteByByte;
    } cases[] = {
        {"frames of 4, 4 and 1 entries", {144}, false},
        {"an entry cut 30/6 between frames", {30, 144}, false},
        {"one byte at a time", {144}, true},
    };
    storeFiles({{"PRI7.ZPG", 70}, {"GUV100.ZPG", 1000}, {"A1", 1}, {"A2", 2}, {"A3", 3}, {"A4", 4}, {"A5", 5}, {"A6", 6}, {"A7", 7}});
    for (const auto& c : cases) {
        storage([&](ProgramStorage& s) {
            s.setListFrameEntryBytes(c.frameEntryBytes);
            if (c.byteByByte) {
                QVector<int> every;
                // Three frames of 172 bytes are 516 bytes; cuts at 1 to 515 leave single bytes.
                for (int i = 1; i < 3 * 172; ++i)
                    every << i;
                s.cutNextAnswer(every);
            }
        });
        // The cuts apply to the next answer, so they have to be set before this call asks for the
        // list.
        ASSERT_TRUE(channel_.connectAndList()) << c.name;
        const auto list = channel_.storageList();
        ASSERT_EQ(list.files.size(), 9) << c.name;
        EXPECT_EQ(list.files[0].name, "PRI7.ZPG") << c.name;
        EXPECT_EQ(list.files[1].size, 1000u) << c.name;
        EXPECT_EQ(list.files[8].name, "A7") << c.name;
        // The sum of the stored sizes: 70 + 1000 + (1 + 2 + ... + 7) = 1098.
        EXPECT_EQ(list.used, 1098u) << c.name;
    }
    // Checked once after the loop, so a message shown in any of the cases fails the test.
    EXPECT_TRUE(messages().isEmpty()) << messages().join("; ").toStdString();
}

TEST_F(Channel, AcknowledgementsAcceptOrRefuse)
{
    storeFiles({{"GUV100.ZPG", 10}, {"PRI7.ZPG", 20}});
    ASSERT_TRUE(channel_.connectAndList());
    storage([](ProgramStorage& s) { s.cutNextAnswer({6}); });
    EXPECT_TRUE(channel_.deleteFile(0, "PRI7.ZPG")) << "an ack in 6 + 2 bytes";
    storage([](ProgramStorage& s) { s.script(q40sim::ExchangeDelete, FileAnswer::Refuse); });
    EXPECT_FALSE(channel_.deleteFile(0, "GUV100.ZPG")) << "status 0x00 refuses";
    ASSERT_TRUE(channel_.refreshList());
    // The accepted request removed PRI7.ZPG and the refused one left GUV100.ZPG in place, so one
    // file remains.
    EXPECT_EQ(channel_.storageList().files.size(), 1);
    storage([](ProgramStorage& s) { s.script(q40sim::ExchangeUploadInfo, FileAnswer::UnknownCommand); });
    EXPECT_FALSE(channel_.sendUploadInfo(fileupload::BuildUploadInfo(0, {}, "X.PRE", 0)))
        << "an answer of another command does not accept the description";
}

TEST_F(Channel, AReplyOfAnUnknownCommandRunsToItsTimeOut)
{
    ASSERT_TRUE(channel_.connectAndList());
    // Shortened only after the connection stands, so that connecting and the first list keep the
    // longer time-outs of SetUp().
    shortTimeOuts();
    storage([](ProgramStorage& s) { s.script(q40sim::ExchangeList, FileAnswer::UnknownCommand); });
    EXPECT_FALSE(channel_.refreshList());
    EXPECT_TRUE(told(2157, 2158));
}

TEST_F(Channel, AListThatDripsInFailsAtItsTimeOut)
{
    storeFiles({{"PRI7.ZPG", 70}, {"GUV100.ZPG", 1000}});
    ASSERT_TRUE(channel_.connectAndList());
    shortTimeOuts();
    // Taken after shortTimeOuts(), so the pauses and the limit below are on the same shortened
    // scale as the request.
    const int timeout = timing::scaledMs(ProgramFileChannel::kListMs);
    // One byte at a time, each well inside the time-out; the whole list would take several.
    storage([&](ProgramStorage& s) {
        // A frame of 172 bytes is cut 171 times. At a twentieth of the time-out per piece the
        // whole reply needs more than eight time-outs, while no single gap comes near one.
        QVector<int> every;
        for (int i = 1; i < fileupload::ListFrame::Size; ++i)
            every << i;
        s.cutNextAnswer(every, timeout / 20);
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(channel_.refreshList());
    // The factor of two leaves room for a slow machine. A time-out that started again with each
    // byte would run far past it.
    EXPECT_LT(clock.elapsed(), 2 * timeout) << "the time-out counts from the request";
    EXPECT_TRUE(told(2157, 2158));
}

TEST_F(Channel, WithoutAnAddressNothingIsTried)
{
    gIpAddr.clear();
    EXPECT_FALSE(channel_.connectAndList());
    EXPECT_TRUE(told(2150, 2024));
    // The message alone would not show that the check comes before connecting; the empty log of
    // the simulator does.
    EXPECT_TRUE(sim_.log().isEmpty()) << "no connection was attempted";
}

TEST_F(Channel, ARefusedConnectionIsReportedAtOnce)
{
    // Replaces the redirect made in SetUp(), so the running simulator is not reached.
    link::SetPortRedirect(5003, 1);   // nothing listens there
    EXPECT_FALSE(channel_.connectAndList());
    EXPECT_TRUE(told(2157, 2158));
    EXPECT_FALSE(CurrentWaitMessage().shown);
}

// One upload from the description to the system's last write report.
struct UploadCase {
    const char* name;
    qint64 length;
    // Status in the system's final write report: the cases use 0xEF for a file that was written
    // and 5 for an error.
    int finalStatus;
    bool finalWithLastBlock;
    // Text numbers of the message box expected at the end; told() looks both up and compares
    // prompt and title together.
    int expectedPrompt;
    int expectedTitle;
};

class Upload : public Channel, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(Upload, SendsTheFileAndReportsTheWriting)
{
    const UploadCase c = GetParam();
    storage([&](ProgramStorage& s) { s.setWriteReports(2, c.finalStatus, c.finalWithLastBlock); });
    const QString path = programFile(QStringLiteral("GUV1.ZPG"), c.length);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The content is read back from disk because programFile() lays a header over the first 512
    // bytes of longer files. For the empty file it is empty, and the description is then built
    // without a header.
    const QByteArray content = file.readAll();
    ASSERT_TRUE(channel_.connectAndList());
    ASSERT_TRUE(channel_.sendUploadInfo(fileupload::BuildUploadInfo(0, content, "GUV1.ZPG", quint32(c.length))));
    ASSERT_TRUE(channel_.sendFile(path)) << c.name;
    // Has to be checked between sending and following the write, because followWrite() takes the
    // wait message down. For 2,500 bytes the maximum is 3.
    EXPECT_EQ(CurrentWaitMessage().progressMax, double(fileupload::ProgressMaximum(c.length)));
    channel_.followWrite(c.length);
    EXPECT_TRUE(told(c.expectedPrompt, c.expectedTitle)) << c.name << ": " << messages().join("; ").toStdString();
    EXPECT_FALSE(CurrentWaitMessage().shown);
    const auto stored = sim_.programStorage().lastUpload();
    EXPECT_EQ(stored.name, "GUV1.ZPG");
    EXPECT_EQ(stored.content, content) << "the file arrives byte for byte";
}

// The lengths cover a short last block (2,500 = 1024 + 1024 + 452), an end exactly on a block
// boundary (2,048) and no block at all. Tests are named by index because the descriptions contain
// blanks and commas, which googletest does not allow in names.
INSTANTIATE_TEST_SUITE_P(
    Files, Upload,
    ::testing::Values(UploadCase{"2,500 bytes, written", 2500, 0xEF, false, 2159, 2160},
                      UploadCase{"2,048 bytes, written", 2048, 0xEF, false, 2159, 2160},
                      UploadCase{"an empty file", 0, 0xEF, false, 2159, 2160},
                      UploadCase{"error status 5", 2500, 5, false, 9179, 2160},
                      UploadCase{"the end comes with the last block", 2500, 0xEF, true, 2159, 2160}),
    [](const ::testing::TestParamInfo<UploadCase>& info) { return "Case" + std::to_string(info.index); });

TEST_F(Channel, AnUploadTheSystemBreaksOffFails)
{
    const QString path = programFile(QStringLiteral("GUV1.ZPG"), 40 * 1024);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The description needs the header alone, so 512 bytes are read, while the length sent is that
    // of the whole file.
    const QByteArray info = fileupload::BuildUploadInfo(0, file.read(512), "GUV1.ZPG", quint32(file.size()));

    ASSERT_TRUE(channel_.connectAndList());
    // A scripted answer serves one exchange: the same description is refused here and accepted at
    // the next attempt.
    storage([](ProgramStorage& s) { s.script(q40sim::ExchangeUploadInfo, FileAnswer::Refuse); });
    EXPECT_FALSE(channel_.sendUploadInfo(info)) << "the description refused";

    storage([](ProgramStorage& s) { s.script(q40sim::ExchangeData, FileAnswer::Close); });
    ASSERT_TRUE(channel_.sendUploadInfo(info));
    EXPECT_FALSE(channel_.sendFile(path)) << "the connection dropped mid-file";

    // The dropped connection cannot be used again, so the last part starts with a new one.
    ASSERT_TRUE(channel_.connectAndList());
    storage([](ProgramStorage& s) {
        s.setWriteReports(0, 0xEF);
        s.reportPauseMs = 2000;   // the final report comes after the program gave up (0.6 s)
    });
    ASSERT_TRUE(channel_.sendUploadInfo(info));
    ASSERT_TRUE(channel_.sendFile(path));
    // The time-outs are shortened after the file has gone out, so that only the wait for the
    // report is affected and the transfer itself is not hurried.
    shortTimeOuts();
    channel_.followWrite(file.size());
    EXPECT_TRUE(told(2155, 2156)) << "no report within the time-out";
    EXPECT_FALSE(CurrentWaitMessage().shown);
}

} // namespace
} // namespace q40::test
