#include "link/frame.h"
#include "core/request_list.h"
#include "platform/text/codec.h"
#include <algorithm>

namespace q40::link {

namespace {

constexpr std::uint8_t kStartByte = 1;
// For item ids of 256 and more byte 2 carries the high-id mark beside the low four bits of
// the sub: 255 goes out as 0x1F, and an upload piece counter as 0x10 + counter. A bare
// counter (0..3) would make every frame of the item read back as item id - 256.
constexpr std::uint8_t kHighIdMark = 0x10;
constexpr std::uint8_t kHighIdSubBits = 0x0F;
constexpr int kTypedValueLength = 8;

std::uint8_t byteAt(const char* p, int i)
{
    return static_cast<std::uint8_t>(p[i]);
}

} // namespace

void MakeFrameHeader(QByteArray& frame, int itemId, std::uint8_t sub, std::uint8_t op, int sequence,
                     std::uint8_t length, std::uint8_t kind)
{
    if (frame.size() < kHeaderSize)
        frame.resize(kHeaderSize, '\0');
    frame[0] = static_cast<char>(kStartByte);
    frame[1] = static_cast<char>(itemId & 0xFF);
    frame[2] = static_cast<char>(itemId >= 256 ? (sub & kHighIdSubBits) | kHighIdMark : sub);
    frame[3] = static_cast<char>(op);
    frame[4] = static_cast<char>((sequence & 0xFF00) >> 8);
    frame[5] = static_cast<char>(sequence & 0xFF);
    frame[6] = static_cast<char>(length);
    frame[7] = static_cast<char>(kind);
}

FrameHeader ReadFrameHeader(const char* frame)
{
    FrameHeader h;
    h.itemByte = byteAt(frame, 1);
    h.sub = byteAt(frame, 2);
    h.itemId = h.itemByte + ((h.sub & 0xF0) == 0x10 ? 256 : 0);
    h.op = byteAt(frame, 3);
    h.sequence = byteAt(frame, 4) * 256 + byteAt(frame, 5);
    // A length past the payload area is outside the frame format; reading stops at the frame.
    h.length = std::min<int>(byteAt(frame, 6), kPayloadSize);
    h.kind = byteAt(frame, 7);
    return h;
}

QByteArray FramePayload(const char* frame)
{
    return QByteArray(frame + kHeaderSize, ReadFrameHeader(frame).length);
}

QByteArray BuildRequestFrame(int itemId, std::uint8_t sub, const QString& text)
{
    QByteArray frame(kFrameSize, '\0');
    const auto length = static_cast<std::uint8_t>(std::min<qsizetype>(text.size(), kPayloadSize));
    MakeFrameHeader(frame, itemId, sub, OpRequest, 1, length, FrameKindLast);
    PackRequestList(frame);
    if (itemId == TypedValueItemId) {
        const QByteArray value = codec::toAnsi(text.left(kTypedValueLength)).left(kTypedValueLength);
        std::copy(value.begin(), value.end(), frame.begin() + kHeaderSize);
    }
    return frame;
}

QByteArray BuildAckFrame(int itemId)
{
    QByteArray frame(kFrameSize, '\0');
    MakeFrameHeader(frame, itemId, SubWholeItem, OpRequest, 1, 0, FrameKindAck);
    return frame;
}

} // namespace q40::link
