#pragma once
#include "core/link_flags.h"
#include <QByteArray>
#include <cstdint>
#include <vector>

// The link state shared by the link procedures and the transfer jobs. The program is one
// thread; waits nest (an arrival may run a whole new session start inside an outer wait), and
// an inner exchange overwrites this state, as the callers expect.
namespace q40 {

// What came of a request, a Cancel of the user's included, is the request's own
// (core/link_request.h), held by whoever started it.

// Item id of the request or upload in progress; 255 when none.
extern int gCurrentItemId;

// Receiving: the bytes of the reply being received, and whether a reply has begun.
// gRecvBuffer.size() is the received length.
extern bool gReceiving;
extern QByteArray gRecvBuffer;

// Sending: cleared at the start of an item, set once its first frame is built.
extern bool gFirstFrameSent;

// The wire item ids of the fetch or transfer in progress, in order.
extern std::vector<int> gTransferItems;
// -1 after a plain upload ran to its end; read by the comparison before an upload.
extern bool gUploadDone;

} // namespace q40
