/*
 * Builds the fixed-size frames the simulator sends, an eight-byte header and up to 72 payload
 * bytes, and cuts an item's payload into a numbered run of them.
 */
#include "q40sim/sim_frame.h"

namespace q40sim {

QByteArray makeFrame(int itemByte, int sub, int op, int sequence, const QByteArray& payload, int kind, char fill)
{
    QByteArray f(kFrameBytes, fill);
    f[0] = 1;
    f[1] = char(itemByte & 0xFF);
    f[2] = char(sub);
    f[3] = char(op);
    f[4] = char((sequence >> 8) & 0xFF);
    f[5] = char(sequence & 0xFF);
    f[6] = char(payload.size());
    f[7] = char(kind);
    for (int i = 0; i < payload.size() && i < kPayloadBytes; ++i)
        f[8 + i] = payload.at(i);
    return f;
}

int itemSubByte(int itemId)
{
    // Item 300 goes out as byte 44 with sub 0x1F, from which Frame::itemId() gets 44 + 256 = 300.
    return itemId >= 256 ? 0x1F : 0xFF;
}

QList<QByteArray> itemReplyFrames(int itemId, const QByteArray& payload, int chunk)
{
    if (chunk < 1 || chunk > kPayloadBytes)
        chunk = kPayloadBytes;
    QList<QByteArray> frames;
    int sequence = 1;
    int offset = 0;
    // Runs at least once for an empty payload. With full pieces, 100 bytes give frames of 72 and
    // 28.
    do {
        const QByteArray piece = payload.mid(offset, chunk);
        offset += int(piece.size());
        const bool last = offset >= payload.size();
        frames.append(makeFrame(itemId, itemSubByte(itemId), kOpRequest, sequence++, piece, last ? kKindLast : kKindMore));
    } while (offset < payload.size());
    return frames;
}

} // namespace q40sim
