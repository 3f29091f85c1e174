#include "link/item_send.h"
#include "core/globals.h"
#include "core/wire_pack.h"
#include "link/awaited_answer.h"
#include "link/frame.h"
#include "link/link_progress.h"
#include "link/link_session.h"
#include "link/link_state.h"
#include "platform/timing.h"

namespace q40::link {

std::vector<UploadFramePlan> PlanUploadFrames(qsizetype totalLength, int recordLength)
{
    std::vector<UploadFramePlan> plan;
    if (totalLength <= 0 || recordLength <= 0)
        return plan;
    const int L = recordLength;
    const int pieces = L / kPayloadSize;       // P: the counter of a record's first piece
    qsizetype remaining = totalLength;         // R
    int recordLeft = L;                        // G
    int sequence = 0;
    int sub = L > kPayloadSize ? 0 : SubWholeItem;
    bool firstSent = false;

    for (;;) {
        int length = 0;
        std::uint8_t kind = FrameKindMore;
        if (totalLength <= kPayloadSize) {
            sequence = 1;
            kind = FrameKindLast;
            length = int(totalLength);
        } else if (L <= kPayloadSize) {
            const int whole = L * (kPayloadSize / L);
            ++sequence;
            if (firstSent && remaining <= kPayloadSize) {
                kind = FrameKindLast;
                length = int(remaining);
            } else {
                length = whole;
            }
            firstSent = true;
            remaining -= length;
        } else if (!firstSent) {
            sub = pieces;
            sequence = 1;
            length = kPayloadSize;
            firstSent = true;
            remaining -= kPayloadSize;
            recordLeft -= kPayloadSize;
        } else if (remaining <= kPayloadSize) {
            sub = 0;
            ++sequence;
            kind = FrameKindLast;
            length = int(remaining);
        } else {
            if (recordLeft <= kPayloadSize) {
                sub = 0;
                length = recordLeft;
            } else {
                sub -= 1;
                length = kPayloadSize;
                recordLeft -= kPayloadSize;
            }
            ++sequence;
            remaining -= length;
        }
        plan.push_back({std::uint8_t(sub), sequence, length, kind});
        if (L > kPayloadSize && sub == 0) {
            // A record is complete: the next record's first piece carries P again.
            sub = pieces + 1;
            recordLeft = L;
        }
        if (kind == FrameKindLast)
            return plan;
    }
}

} // namespace q40::link

namespace q40 {

using namespace link;

namespace {

// Why the wait for the answer to an upload frame ended without its acceptance.
SendFailure whyUnanswered(const LinkRequest& request)
{
    if (request.cancelled)
        return SendFailure::Cancelled;
    if (!Socket().canSend())
        return SendFailure::LinkLost;   // closed by the peer, cut off, or logged out meanwhile
    return request.frameAnswered ? SendFailure::Refused : SendFailure::NoAnswer;
}

} // namespace

void SendItemFrames(LinkRequest& request, int itemId, int op, int recordLength)
{
    ResetLinkState();
    request.replyOk = true;
    request.cancelled = false;
    // An answer given up may still come and be taken for a frame's: the link is brought in step
    // first, or nothing is sent.
    if (!BringLinkInStep(request)) {
        request.replyOk = false;
        request.frameAnswered = false;
        request.sendFailure = whyUnanswered(request);
        return;
    }
    // The frames are this request's own: what became of the step's request is not theirs.
    ResetLinkState();
    request.cancelled = false;
    gCurrentItemId = itemId;
    const qsizetype total = gUploadBuffer.size();
    const std::vector<UploadFramePlan> plan = PlanUploadFrames(total, recordLength);

    // The progress divisor D: frames expected for the item.
    const int L = recordLength;
    double divisor = 1;
    if (L > kPayloadSize)
        divisor = double(total / L) * (L / kPayloadSize + 1);
    else if (total > kPayloadSize)
        divisor = double(total / (L * (kPayloadSize / L))) + 1;
    const ProgressBar bar = gTransferMode == 1 ? ProgressBar::TransferItem : ProgressBar::Busy;

    QByteArray frame(kFrameSize, '\0');
    qsizetype readPos = 0;
    int sent = 0;
    request.replyOk = false;
    for (const UploadFramePlan& f : plan) {
        MakeFrameHeader(frame, itemId, f.sub, std::uint8_t(op), f.sequence, std::uint8_t(f.length), f.kind);
        for (int i = 0; i < f.length; ++i)
            frame[kHeaderSize + i] = gUploadBuffer.at(readPos + i);
        readPos += f.length;
        for (int i = kHeaderSize + f.length; i < kFrameSize; ++i)
            frame[i] = char(0xFF);
        gFirstFrameSent = true;

        SetProgress(bar, f.kind == FrameKindLast ? ProgressMax(bar) : sent / divisor * 100);
        ++sent;
        const bool cancelled = SettleBeforeSending(request);
        request.replyOk = false;
        if (cancelled) {
            request.sendFailure = SendFailure::Cancelled;
            return;
        }
        if (!Socket().canSend()) {
            request.sendFailure = SendFailure::LinkLost;
            return;
        }
        request.frameAnswered = false;
        // What is left of a message begun before this frame is not its answer.
        gRecvBuffer.clear();
        gReceiving = false;
        const AwaitScope awaiting(AnswerKind::UploadAnswer, itemId);
        Socket().send(frame);
        // The answer is one frame: the reply time is its whole limit, however it trickles.
        WaitForReply(request, timing::scaledMs(kReplyTimeoutMs));
        DisableReplyTimer();
        if (!request.replyOk) {
            request.sendFailure = whyUnanswered(request);
            return;  // a refused or unanswered frame fails the item; the rest is not sent
        }
    }
    request.sendFailure = SendFailure::None;
}

} // namespace q40
