#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>

// The 80-byte frame of the main link and every message the program sends or reads in it.
// Every header the program writes goes through MakeFrameHeader; every header it reads
// through ReadFrameHeader, so the layout below is stated once.
//
//   byte 0     start, always 1 when the program sends; not examined on receipt
//   byte 1     item id, low 8 bits
//   byte 2     sub: 255 whole item, an upload piece counter, or 0/1/2 on item 254;
//              for item ids of 256 and more the program sends 0x10 + its low four bits
//              (255 as 0x1F), and a reader adds 256 to byte 1 when byte 2 lies in 0x10..0x1F
//   byte 3     op
//   bytes 4-5  sequence number, big-endian
//   byte 6     payload length, 0..72
//   byte 7     kind
//   bytes 8-79 payload; bytes past the length are fill
namespace q40::link {

constexpr int kFrameSize = 80;
constexpr int kHeaderSize = 8;
constexpr int kPayloadSize = 72;

// Op byte (byte 3).
enum Op : std::uint8_t {
    OpRequest = 0xF0,       // requests, acknowledgements, session messages, the system's replies
    OpUploadSingle = 0xF1,  // an item sent alone (a sheet saved on-line)
    OpUploadFirst = 0xF2,   // first, middle and last item of a whole upload
    OpUploadMiddle = 0xF3,
    OpUploadLast = 0xF4,
};

// Kind byte (byte 7). Every kind of the 0xE0..0xEF range ends a message; 0xFF alone
// announces more frames.
enum FrameKind : std::uint8_t {
    FrameKindLast = 0xEF,
    FrameKindMore = 0xFF,
    FrameKindAck = 0xE1,            // the program's acknowledgement; the system's "accepted"
    FrameKindError = 0xE0,          // the system refuses the item
    FrameKindNotice1 = 0xE2,        // item 254 sub 1: refusal (texts 2302, 2303)
    FrameKindNotice2 = 0xE5,        // item 254 sub 1: refusal (texts 2314, 2315)
    FrameKindAddressNotice = 0xEA,  // item 254 sub 1: IPv4 address in payload bytes 8..11
};

constexpr bool EndsMessage(std::uint8_t kind) { return (kind & 0xF0) == 0xE0; }

// Item ids with a meaning of their own.
constexpr int SystemItemId = 254;      // session start and end, identity, notices, log-out
constexpr int TypedValueItemId = 237;  // requested with an 8-character value the user types
constexpr int UserModeItemId = 96;     // asked right after the session start in user mode 1
constexpr int NoItemId = 255;          // gCurrentItemId while no request is in progress

// Sub byte values.
constexpr std::uint8_t SubWholeItem = 0xFF;
constexpr std::uint8_t SubSessionEnd = 0;     // program: session end; system: log-out by the system
constexpr std::uint8_t SubSession = 1;        // session start, identity record, notices
constexpr std::uint8_t SubAdminLogout = 2;    // log-out by the administrator

// The header fields of a frame as the program reads them.
struct FrameHeader {
    int itemId = 0;        // byte 1, plus 256 when byte 2 lies in 0x10..0x1F
    std::uint8_t itemByte = 0;
    std::uint8_t sub = 0;
    std::uint8_t op = 0;
    int sequence = 0;      // 16-bit unsigned
    int length = 0;        // payload length, never above 72 (a larger byte is read as 72)
    std::uint8_t kind = 0;
};

// Writes header bytes 0..7 of `frame` (at least 8 bytes long) and nothing else.
void MakeFrameHeader(QByteArray& frame, int itemId, std::uint8_t sub, std::uint8_t op, int sequence,
                     std::uint8_t length, std::uint8_t kind);

// Reads the header of the frame starting at `frame` (80 bytes must be readable).
FrameHeader ReadFrameHeader(const char* frame);
inline FrameHeader ReadFrameHeader(const QByteArray& buffer, qsizetype offset = 0)
{
    return ReadFrameHeader(buffer.constData() + offset);
}

// The payload bytes of the frame starting at `frame`: its first `length` bytes from byte 8.
QByteArray FramePayload(const char* frame);

// An ItemRequest (or the session start and end on item 254): a zeroed frame, the header
// (op 240, sequence 1, length = characters of `text`, kind 239), then the partial port
// list, then for item 237 the first 8 characters of `text` in bytes 8..15.
QByteArray BuildRequestFrame(int itemId, std::uint8_t sub, const QString& text);

// An ItemAck for `itemId`: sub 255, op 240, sequence 1, length 0, kind 225, zero payload.
QByteArray BuildAckFrame(int itemId);

} // namespace q40::link
