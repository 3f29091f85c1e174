#pragma once

class QTimer;

// The cancel flag of the link's operations. The link's waiting loops watch it; the busy box's
// Cancel writes it too, so it lives apart from both. What came of each request is the request's
// own (core/link_request.h).
namespace q40 {

inline bool gLinkCancel = false;  // the user asked to stop the operation in hand

// tmrMsgWait, the reply time-out of the link's wait loop: 30,000 ms (scaled by the timing
// setting), stopped until the link starts it. The link handles its timeout() signal.
QTimer& tmrMsgWait();

} // namespace q40
