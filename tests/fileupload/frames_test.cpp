// The frames of the program-file channel: what the program sends and how it reads what comes.
#include "fileupload/file_frames.h"
#include "fileupload/program_kinds.h"
#include "fileupload/reply_assembler.h"
#include "fileupload/file_channel.h"
#include "platform/text/codec.h"
#include <gtest/gtest.h>

namespace q40::fileupload {
namespace {

// Builds a program header with the name at 0, the version at 16, the date at 32 and two free bytes
// at 64 and 65. Texts overwrite zeros in place, so the size stays the same; a name or version
// longer than 16 bytes would be partly overwritten by the next field.
QByteArray header(const QByteArray& name, const QByteArray& version, const QByteArray& date, char b64 = 'x',
                  char b65 = 'y')
{
    QByteArray h(ProgramHeader::Size, '\0');
    h.replace(0, name.size(), name);
    h.replace(16, version.size(), version);
    h.replace(32, date.size(), date);
    h[64] = b64;
    h[65] = b65;
    return h;
}

TEST(UploadInfo, NameVersionDateAndLengthAsTheSystemReadsThem)
{
    codec::setLanguage(0);
    const QByteArray info = BuildUploadInfo(3, header("MAIN JQ7", "   V1.2   ", "2026-01-05"), "abcdefghijklmno.pgm",
                                            2500);
    // The parts add up to 8 + 2 + 14 + 4 + 10 + 10 bytes, in the order checked below.
    ASSERT_EQ(info.size(), 48);
    // The third byte, 03, is the target passed as the first argument.
    EXPECT_EQ(info.left(8), QByteArray::fromHex("fa1303020000ffff"));
    EXPECT_EQ(info.mid(8, 2), QByteArray("xy")) << "header bytes 64 and 65 go unchanged";
    EXPECT_EQ(info.mid(10, 14), QByteArray("ABCDEFGHIJKLMN")) << "a longer name is cut to its first 14";
    // The length goes out with the high byte first: 2500 is 0x09C4.
    EXPECT_EQ(info.mid(24, 4), QByteArray::fromHex("000009c4"));
    EXPECT_EQ(info.mid(28, 10), QByteArray("V1.2      ")) << "blanks around the version go, then padded to 10";
    EXPECT_EQ(info.mid(38, 10), QByteArray("2026-01-05"));
    // Without a header the name is still written: turned to capitals and filled with blanks to 14.
    EXPECT_EQ(BuildUploadInfo(0, {}, "x.pre", 0).mid(10, 14), QByteArray("X.PRE         "));
}

TEST(DeleteRequest, TheTargetOfTheLastChosenFileAndTheListedName)
{
    // Blanks around the listed name are dropped before it is filled to 12 bytes. A delete request
    // thus holds two characters fewer than the 14 of an upload description.
    EXPECT_EQ(BuildDeleteRequest(2, " GUV100.ZPG "), QByteArray::fromHex("fa1502ff0001ffef") + "GUV100.ZPG  ");
    EXPECT_EQ(BuildDeleteRequest(0, "ABCDEFGHIJKLMNOP").mid(8), QByteArray("ABCDEFGHIJKL"));
    EXPECT_EQ(FileListRequest(), QByteArray::fromHex("fa12ffff0001ffef"));
}

TEST(FileBlocks, BlocksOfAKilobyteAndTheProgressMaximum)
{
    // In these cases the maximum is the number of full kilobytes plus one, not the number of
    // blocks: 2048 bytes go out in two blocks but count to 3, and an empty file still has a
    // maximum of 1.
    const struct {
        qint64 length;
        QVector<int> blocks;
        qint64 maximum;
    } cases[] = {
        {2500, {1024, 1024, 452}, 3},
        {2048, {1024, 1024}, 3},
        {1024, {1024}, 2},
        {1, {1}, 1},
        {0, {}, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BlockSizes(c.length), c.blocks) << c.length;
        EXPECT_EQ(ProgressMaximum(c.length), c.maximum) << c.length;
    }
}

// List frames as the system sends them: entries of 36 bytes, 0xFF for blanks.
QByteArray listFrame(const QByteArray& entries, bool last, int dataLength = -1)
{
    QByteArray f(172, '\0');
    f[0] = char(0xFA);
    f[1] = 0x12;
    // The length byte counts the 20 bytes between the 8-byte head and the entries too: two entries
    // give 20 + 72 = 92. Passing dataLength writes a length that does not match the content.
    f[6] = char(dataLength >= 0 ? dataLength : 20 + entries.size());
    f[7] = last ? char(0xEF) : 0;
    f.replace(8, 8, QByteArray::fromHex("0010000000000800"));
    f.replace(28, entries.size(), entries);
    return f;
}

QByteArray entry(const QByteArray& name, quint32 size)
{
    // Name in bytes 0 to 11, size in 12 to 15 with the high byte first, date from 16. A size of
    // 1000 becomes 00 00 03 E8; bytes not set stay 0xFF.
    QByteArray e(36, char(0xFF));
    e.replace(0, name.size(), name);
    e[12] = char(size >> 24);
    e[13] = char(size >> 16);
    e[14] = char(size >> 8);
    e[15] = char(size);
    e.replace(16, 10, "2026/01/05");
    return e;
}

TEST(StorageList, EntriesAcrossFramesAndWhatAFrameCannotHold)
{
    const QByteArray a = entry("GUV100.ZPG", 1000);
    const QByteArray b = entry("PRI7.ZPG", 20);
    const QByteArray blank = entry(QByteArray(12, char(0xFF)), 5);

    // The first frame carries 36 + 30 bytes and the second 6 + 36. The reader has to join the
    // entry areas before it cuts them into entries, or PRI7.ZPG would be lost and the blank entry
    // shifted.
    const StorageList split = ReadStorageList(listFrame(a + b.left(30), false) + listFrame(b.mid(30) + blank, true));
    ASSERT_EQ(split.files.size(), 3);
    EXPECT_EQ(split.total, 0x00100000u);
    EXPECT_EQ(split.used, 0x800u);
    EXPECT_EQ(split.files[1].name, "PRI7.ZPG") << "an entry cut 30/6 between frames is joined";
    EXPECT_EQ(split.files[1].size, 20u);
    EXPECT_EQ(split.files[1].date, "2026/01/05");
    EXPECT_EQ(split.files[2].name, "") << "twelve 0xFF bytes are an empty name";

    // A length of 250 would mean 230 bytes of entries, more than six, where the frame has room for
    // four.
    const StorageList overlong = ReadStorageList(listFrame(a + a + a + a, true, 250));
    EXPECT_EQ(overlong.files.size(), 4) << "a data length beyond the frame reads the frame's four entries only";
    // The 100 bytes left hold both entries in full, 28 + 72, yet none is listed, because the frame
    // itself is not whole.
    const StorageList cut = ReadStorageList(listFrame(a + b, true).left(100));
    EXPECT_EQ(cut.files.size(), 0) << "a reply cut short is read as far as it goes";
    EXPECT_EQ(ReadStorageList(listFrame({}, true)).files.size(), 0);
}

TEST(ReplyAssembler, CompleteWhenTheReplyIsWhole)
{
    // Two frames of 172 bytes, with the end mark in the second, so the first frame alone is not a
    // whole list.
    const QByteArray list = listFrame(entry("A", 1), false) + listFrame(entry("B", 2), true);
    const QByteArray ack = QByteArray::fromHex("fa15ffff0001ffe1");
    // A report has 12 bytes: 30 bytes stop in the middle of the third, and 36 make three whole
    // ones.
    const QByteArray report = QByteArray::fromHex("fa14ffff0001ff30") + QByteArray(4, '\0');
    using O = ReplyAssembler::Outcome;
    // Outcome and acceptance are separate answers: a refusal is a complete reply that is not
    // accepted. The overlong case has 200 * 172 = 34,400 bytes.
    const struct {
        const char* name;
        QList<QByteArray> arrivals;
        O last;
        bool accepted;
    } cases[] = {
        {"a list in one piece", {list}, O::Complete, true},
        {"a list one frame short", {list.left(172)}, O::Incomplete, false},
        {"a list in two pieces", {list.left(200), list.mid(200)}, O::Complete, true},
        {"an ack of 6 then 2 bytes", {ack.left(6), ack.mid(6)}, O::Complete, true},
        {"an ack of 6 bytes", {ack.left(6)}, O::Incomplete, false},
        {"an ack accepting with 0x01", {QByteArray::fromHex("fa13ffff0001ff01")}, O::Complete, true},
        {"an ack refusing with 0x00", {QByteArray::fromHex("fa13ffff0001ff00")}, O::Complete, false},
        {"an ack refusing with 0xE0", {QByteArray::fromHex("fa13ffff0001ffe0")}, O::Complete, false},
        {"30 bytes of reports", {report + report + report.left(6)}, O::Incomplete, false},
        {"36 bytes of reports", {report + report + report.left(6), report.mid(6)}, O::Complete, true},
        {"one byte", {QByteArray(1, char(0xFA))}, O::Incomplete, false},
        {"one byte, then the rest", {QByteArray(1, char(0xFA)), ack.mid(1)}, O::Complete, true},
        {"an unknown command", {QByteArray::fromHex("fa20ffff0001ffe1")}, O::Ignored, false},
        {"a reply past 32,767 bytes", {QByteArray(200 * 172, '\x12')}, O::TooLong, false},
    };
    for (const auto& c : cases) {
        ReplyAssembler assembler;
        O outcome = O::Incomplete;
        // Just the outcome of the last piece is kept; earlier pieces may well leave the reply
        // incomplete.
        for (const QByteArray& bytes : c.arrivals)
            outcome = assembler.add(bytes);
        EXPECT_EQ(outcome, c.last) << c.name;
        EXPECT_EQ(assembler.accepted(), c.accepted) << c.name;
    }
    ReplyAssembler again;
    again.add(list.left(100));
    // The 100 bytes of an unfinished list would otherwise stand in front of the acknowledgement
    // and be read as the start of the reply.
    again.reset();
    EXPECT_EQ(again.add(ack), O::Complete) << "after a reset the reply is assembled from its own bytes only";
}

TEST(ProgramKind, HeaderDecidesButStartupGoesByTheFileName)
{
    // The label comes from the end of the header name, blanks aside, except for Startup.pre, whose
    // header is ignored. The known column tests the file name alone. The last case has no label,
    // shown as -1.
    const struct {
        const char* file;
        const char* header;
        int label;
        int target;
        bool known;
    } cases[] = {
        {"Startup.pre", "ANYTHING GUZ", LabelStartup, 0, true},
        {"GUV100.ZPG", "MAIN GUZ", LabelGuz, 2, true},
        {"GUV100.ZPG", "MAIN GUV", LabelGuv, 0, true},
        {"PRI1.PGM", "MAIN JQ7", LabelPri, 3, true},
        {"HQ7A.PGM", "  X HQ7  ", LabelPri, 3, true},
        {"GUW1.PGM", "X GUW", LabelGuz, 2, true},
        {"XYZ.ZPG", "X ABC", -1, -1, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindLabelOf(c.file, c.header), c.label) << c.file << " " << c.header;
        // A label of -1 stands for no kind, so no target is looked up for it.
        if (c.label >= 0) {
            EXPECT_EQ(TargetOfLabel(c.label), c.target) << c.file;
        }
        EXPECT_EQ(HasKnownPrefix(c.file), c.known) << c.file;
    }
}

TEST(ElapsedReport, MinutesAndTwoDigitSeconds)
{
    // Milliseconds are cut off, not rounded: 125,400 ms is 125 s, or 2 : 05, and 9,999 ms stays at
    // 9 s. Minutes are not padded, seconds are.
    EXPECT_EQ(ElapsedReport(125'400, 9'999), "Elapsed time for file transmission [ 2 : 05 ]\n"
                                             "Elapsed time for file writting [ 0 : 09 ]");
    EXPECT_TRUE(ElapsedReport(600'000, 65'000).contains("[ 10 : 00 ]"));
    EXPECT_TRUE(ElapsedReport(600'000, 65'000).contains("[ 1 : 05 ]"));
}

} // namespace
} // namespace q40::fileupload
