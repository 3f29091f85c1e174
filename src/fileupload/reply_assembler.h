#pragma once
#include <QByteArray>

// Assembles one reply of the program-file channel from the arrivals of the socket and tells
// when it is complete: a file list when its length is a whole number of 172-byte frames and the
// last frame is marked last, a batch of write reports when it is a whole number of 12-byte
// frames, an acknowledgement at 8 bytes. Bytes that start no known reply are dropped and the
// wait goes on.
namespace q40::fileupload {

class ReplyAssembler {
public:
    enum class Outcome {
        Incomplete,   // more bytes are awaited (the wait's time-out starts again)
        Complete,     // a whole reply: see accepted()
        Ignored,      // no known reply starts with these bytes
        TooLong,      // the reply outgrew what the channel takes
    };

    // Before each request: the reply is assembled from its own bytes only.
    void reset();
    Outcome add(const QByteArray& arrived);

    // The command byte of the reply (0 before two bytes have come).
    int command() const;
    // An acknowledgement accepts with 0xE1 or 0x01 in byte 7; every other complete reply counts
    // as accepted.
    bool accepted() const { return accepted_; }
    const QByteArray& reply() const { return buffer_; }

private:
    QByteArray buffer_;
    bool pending_ = false;
    bool accepted_ = false;
};

} // namespace q40::fileupload
