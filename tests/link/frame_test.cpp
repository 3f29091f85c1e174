// The frame header, the request, the acknowledgement, as bytes.
#include "core/request_list.h"
#include "link/frame.h"
#include <gtest/gtest.h>

namespace q40::link {
namespace {

QByteArray hex(const char* h)
{
    return QByteArray::fromHex(h);
}

// The numeric fields are plain ints so that the case table needs no casts; the test narrows them
// to bytes at the call.
struct HeaderCase {
    const char* what;
    int itemId;
    int sub;
    int op;
    int sequence;
    int length;
    int kind;
    const char* bytes;  // bytes 0..7
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `HeaderCase`; without it a failure would show the raw bytes of the struct.
void PrintTo(const HeaderCase& c, std::ostream* os)
{
    *os << c.what;
}

class MakeFrameHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(MakeFrameHeaderTest, WritesTheEightHeaderBytesAndNothingElse)
{
    const HeaderCase& c = GetParam();
    // The filler is nonzero so that a stray write past byte 7, even of a zero, shows in the second
    // check.
    QByteArray frame(kFrameSize, char(0x5A));
    MakeFrameHeader(frame, c.itemId, std::uint8_t(c.sub), std::uint8_t(c.op), c.sequence, std::uint8_t(c.length),
                    std::uint8_t(c.kind));
    EXPECT_EQ(frame.left(8).toHex(' '), hex(c.bytes).toHex(' ')) << c.what;
    EXPECT_EQ(frame.mid(8), QByteArray(72, char(0x5A))) << c.what;
}

// An item above 255 is split: 300 is 0x12C, so byte 1 is 2c, and sub 255 keeps its low four bits
// under the mark 0x10, giving 1f. Item 260 with sub 3 becomes 04 13. The sequence takes two bytes,
// high byte first, so 256 is 01 00.
INSTANTIATE_TEST_SUITE_P(
    Cases, MakeFrameHeaderTest,
    ::testing::Values(HeaderCase{"item 300, whole item: low byte and sub masked", 300, 255, 0xF0, 1, 0, 0xEF, "012c1ff0000100ef"},
                      HeaderCase{"sequence 256 is 01 00", 5, 255, 0xF1, 256, 72, 0xFF, "0105fff1010048ff"},
                      HeaderCase{"piece counter of a high item keeps the high-id mark", 260, 0x03, 0xF2, 2, 10, 0xEF, "010413f200020aef"},
                      HeaderCase{"last piece of a high item", 268, 0x00, 0xF1, 3, 70, 0xEF, "010c10f1000346ef"},
                      HeaderCase{"session end", 254, 0, 0xF0, 1, 0, 0xEF, "01fe00f0000100ef"}));

// The mark counts only when the upper four bits are exactly 1. Byte 44 then reads as 256 + 44 =
// 300. Sub 0xFF also has bit 0x10 set but stays item 44, which a test of that single bit would get
// wrong.
TEST(ReadFrameHeader, HighItemIdsAreMarkedInTheSubByte)
{
    QByteArray frame(kFrameSize, '\0');
    frame[1] = 44;
    frame[2] = char(0x1F);
    EXPECT_EQ(ReadFrameHeader(frame).itemId, 300);
    frame[2] = char(0xFF);
    EXPECT_EQ(ReadFrameHeader(frame).itemId, 44);
    frame[2] = char(0x10);
    EXPECT_EQ(ReadFrameHeader(frame).itemId, 300);
    frame[2] = char(0x20);
    EXPECT_EQ(ReadFrameHeader(frame).itemId, 44);
}

TEST(ReadFrameHeader, ALengthBeyondThePayloadAreaReadsNoFurtherThanTheFrame)
{
    QByteArray frame(kFrameSize, '\0');
    // 200 exceeds the 72 bytes left after the 8-byte header of an 80-byte frame, so both the
    // length and the payload are cut to 72.
    frame[6] = char(200);
    EXPECT_EQ(ReadFrameHeader(frame).length, 72);
    EXPECT_EQ(FramePayload(frame.constData()).size(), 72);
}

TEST(EndsMessage, EveryKindOfTheE0RangeEndsAMessageAnd255DoesNot)
{
    // The counter is an int because an 8-bit one would wrap before 256 and never end the loop.
    for (int kind = 0; kind < 256; ++kind)
        EXPECT_EQ(EndsMessage(std::uint8_t(kind)), kind >= 0xE0 && kind <= 0xEF) << kind;
}

TEST(BuildAckFrame, AlwaysSequenceOneLengthZeroAndAZeroPayload)
{
    EXPECT_EQ(BuildAckFrame(17), hex("0111fff0000100e1") + QByteArray(72, '\0'));
    EXPECT_EQ(BuildAckFrame(300), hex("012c1ff0000100e1") + QByteArray(72, '\0'));
}

class RequestFrameTest : public ::testing::Test {
protected:
    // The selected ports are global and feed the request payload, so ports left behind would
    // change the frames of later tests.
    void TearDown() override { gSelectedPorts.clear(); }
};

TEST_F(RequestFrameTest, APlainRequestIsZeroedAfterItsHeader)
{
    EXPECT_EQ(BuildRequestFrame(118, 255, QString()), hex("0176fff0000100ef") + QByteArray(72, '\0'));
}

TEST_F(RequestFrameTest, TheTypedValueOfItem237GoesToBytes8To15)
{
    // Eight characters give length 08 and their ASCII codes as payload, and 64 zero bytes fill the
    // rest of the frame.
    const QByteArray frame = BuildRequestFrame(237, 255, QStringLiteral("00000017"));
    EXPECT_EQ(frame.left(16), hex("01edfff0000108ef3030303030303137"));
    EXPECT_EQ(frame.mid(16), QByteArray(64, '\0'));
}

TEST_F(RequestFrameTest, APartialSettingOf36PortsFillsThePayloadAnd37LeaveItOut)
{
    // Each port takes two bytes, high byte first, so 36 ports fill the 72 bytes exactly. Port 300
    // is 012c at byte 8, and the last, 335, is 014f at byte 8 + 35 * 2 = 78.
    for (int i = 0; i < 36; ++i)
        gSelectedPorts.push_back(std::int16_t(300 + i));
    QByteArray frame = BuildRequestFrame(3, 255, QString());
    EXPECT_EQ(static_cast<std::uint8_t>(frame[6]), 72);
    EXPECT_EQ(frame.mid(8, 4), hex("012c012d"));
    EXPECT_EQ(frame.mid(78, 2), hex("014f"));

    // A 37th port would need 74 bytes. The list is then dropped whole, not cut: length 0 and a
    // zero payload.
    gSelectedPorts.push_back(400);
    frame = BuildRequestFrame(3, 255, QString());
    EXPECT_EQ(static_cast<std::uint8_t>(frame[6]), 0);
    EXPECT_EQ(frame.mid(8), QByteArray(72, '\0'));
}

} // namespace
} // namespace q40::link
