#pragma once
#include <QByteArray>
#include <QList>

// The simulator's own reading and writing of the 80-byte frames of the main link, written from
// the frame table, apart from the program's code so that a fault there is not mirrored here.
namespace q40sim {

constexpr int kFrameBytes = 80;
constexpr int kPayloadBytes = 72;

constexpr int kOpRequest = 0xF0;
constexpr int kKindLast = 0xEF;
constexpr int kKindMore = 0xFF;
constexpr int kKindAck = 0xE1;
constexpr int kKindRefused = 0xE0;
constexpr int kKindNotice1 = 0xE2;
constexpr int kKindNotice2 = 0xE5;
constexpr int kKindAddress = 0xEA;
constexpr int kSystemItem = 254;

// One frame as bytes, with its fields.
struct Frame {
    QByteArray bytes;  // 80 bytes

    int at(int i) const { return static_cast<unsigned char>(bytes.at(i)); }
    // Byte 1, plus 256 when byte 2 carries the marker of a high item id (0x10..0x1F).
    int itemId() const { return at(1) + ((at(2) >> 4) == 1 ? 256 : 0); }
    int sub() const { return at(2); }
    int op() const { return at(3); }
    int sequence() const { return (at(4) << 8) | at(5); }
    int length() const { return at(6) > kPayloadBytes ? kPayloadBytes : at(6); }
    int kind() const { return at(7); }
    QByteArray payload() const { return bytes.mid(8, length()); }
};

// A frame of the system: header, payload, fill.
QByteArray makeFrame(int itemByte, int sub, int op, int sequence, const QByteArray& payload, int kind, char fill = 0);

// The frames of an item reply: payload cut into pieces of `chunk` bytes, sequence 1, 2, ...,
// kind 0xFF on all but the last (0xEF). An empty payload is one frame of length 0.
QList<QByteArray> itemReplyFrames(int itemId, const QByteArray& payload, int chunk = kPayloadBytes);

// The sub byte the system puts in its frames of an item: the high-id marker for ids of 256 and more.
int itemSubByte(int itemId);

} // namespace q40sim
