#pragma once
#include "core/link_request.h"
#include <QtGlobal>
#include <cstdint>
#include <vector>

// Sending a packed item (gUploadBuffer) in frames, one at a time, waiting for the system's
// answer to each (stop and wait).
namespace q40 {

// Cuts gUploadBuffer into upload frames for item `itemId` with op `op` and record length
// `recordLength` (1..255) and sends them. The outcome is left in `request`: replyOk true when the
// system accepted every frame, and sendFailure says why it is false. Mended beside the plain rules: the first
// frame that is refused or unanswered ends the item with failure, so that the system is never
// left holding half an item reported as sent; and after an answer given up, no frame goes out
// before the link is in step again (BringLinkInStep), so that no late answer is taken for one.
void SendItemFrames(LinkRequest& request, int itemId, int op, int recordLength);

} // namespace q40

namespace q40::link {

// One frame of an item as the sender cuts it.
struct UploadFramePlan {
    std::uint8_t sub;      // 255 for records of up to 72 bytes; else the piece counter
    int sequence;
    int length;
    std::uint8_t kind;     // 255 more, 239 last
};

// The frames of an item of `totalLength` bytes with records of `recordLength` bytes: records of
// up to 72 bytes travel whole, as many as fit a frame; longer records go in pieces of 72 whose
// sub byte counts down from Int(L / 72), the piece that completes a record carrying 0.
std::vector<UploadFramePlan> PlanUploadFrames(qsizetype totalLength, int recordLength);

} // namespace q40::link
