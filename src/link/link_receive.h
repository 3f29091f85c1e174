#pragma once
#include "core/link_request.h"
#include <QtGlobal>

// Receiving the system's frames: the arrival handler collects the bytes of one reply, decides
// when it is complete, acknowledges, moves the progress bar and hands the frames to the parser,
// which joins the payloads of the requested item and stores it, and handles the system's own
// messages on item 254 (identity record, notices, the re-login offer, forced log-out).
namespace q40 {

// The data-arrival event of the main link's socket; bytesTotal is the number of waiting bytes.
void OnDataArrival(qsizetype bytesTotal);

// Parses the first `total` bytes of gRecvBuffer (a whole number of frames), the reply to
// `request`. Sets its replyOk where the reply decides it.
//
// Mended beside the plain rules: a reply in which no frame ends the current item (kind 239 or
// 224) and no system message answers counts as a failure, not as success; an item-254 frame
// that comes after the item's last frame in the same buffer (a notice or a forced log-out sent
// right behind a reply) is still handled; item-254 frames with an unknown sub are skipped
// without ending the parse.
void ParseReceivedFrames(LinkRequest& request, int total);

} // namespace q40

namespace q40::link {

constexpr int kAckEveryFrames = 24;
constexpr int kArrivalPauseMs = 10;
constexpr int kAddressNoticeSpaces = 10;
// The longest reply the receiver keeps; a peer that sends more is cut off.
constexpr qsizetype kMaxReplyBytes = 32767LL * 80;

} // namespace q40::link
