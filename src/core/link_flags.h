#pragma once

class QTimer;

// The reply timer of the link, which the busy box's Cancel stops too, so it lives apart from both.
// What came of each request, a cancel included, is the request's own (core/link_request.h).
namespace q40 {

// tmrMsgWait, the reply time-out of the link's wait loop: 30,000 ms (scaled by the timing
// setting), stopped until the link starts it. The link handles its timeout() signal.
QTimer& tmrMsgWait();

} // namespace q40
