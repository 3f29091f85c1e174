#pragma once

class QTimer;

// The flags of the link's wait for a reply from the telephone system. The link's waiting loops
// watch them; the busy box's Cancel writes them too, so they live apart from both.
namespace q40 {

inline bool gLinkCancel = false;     // the user asked to stop the operation in hand
inline bool gReplyOk = false;        // the awaited reply came and was good
inline bool gReplyReceived = false;  // the wait is over: a reply, a time-out or a cancel

// Why the last item sent to the system (UploadItemToSystem) did not get through, so that the
// caller can tell the user; None when it did.
enum class SendFailure {
    None,
    NotPacked,   // its records do not fit the layout the system reads: nothing was sent
    Refused,     // the system answered a frame with a refusal
    NoAnswer,    // no answer to a frame within its time, or none the program could read
    LinkLost,    // the connection was lost or the session ended before the system took it
    Cancelled,   // the wait was ended by the user (or by the program closing)
};
inline SendFailure gSendFailure = SendFailure::None;

// tmrMsgWait, the reply time-out of the link's wait loop: 30,000 ms (scaled by the timing
// setting), stopped until the link starts it. The link handles its timeout() signal.
QTimer& tmrMsgWait();

} // namespace q40
