#include "link/link_receive.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/wait_message.h"
#include "core/wire_pack.h"
#include "link/awaited_answer.h"
#include "link/frame.h"
#include "link/item_store.h"
#include "link/link_progress.h"
#include "link/link_session.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "link/receive_progress.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/timing.h"

#include <QThread>
#include <algorithm>

namespace q40 {

using namespace link;
using dialogs::MsgIcon;

namespace {

// What the administrator's log-out says; the system gives no text number for it.
const char* const kAdministratorLogout = "Administrator is LogOut....";

ProgressBar arrivalBar()
{
    return gTransferMode == 1 || gTransferMode == 2 ? ProgressBar::TransferItem : ProgressBar::Busy;
}

void sendAck()
{
    Socket().send(BuildAckFrame(gCurrentItemId));
}

void message(int prompt, int title, MsgIcon icon)
{
    dialogs::dialogs().messageBox(LoadTitleString(prompt), LoadTitleString(title), icon);
}

enum class SystemMessage { Ignored,
                           Answered };

// A forced log-out (sub 0 by the system, sub 2 by the administrator). The request in progress
// has its answer only when its item ended before the log-out in the same reply.
SystemMessage handleForcedLogout(std::uint8_t sub, bool itemEnded, LinkRequest& request)
{
    if (!gOnLine)
        return SystemMessage::Ignored;
    gOnLine = false;
    DisconnectFromSystem();
    request.replyOk = itemEnded;
    const QString prompt = sub == SubSessionEnd ? LoadTitleString(texts::LoggedOutBySystem)
                                                : QString::fromLatin1(kAdministratorLogout);
    dialogs::dialogs().messageBox(prompt, LoadTitleString(texts::LoggedOutTitle), MsgIcon::Information);
    return SystemMessage::Answered;
}

// The session start waiting for this notice goes on with the outcome of the new one, a Cancel
// of the user's included.
void offerRelogin(const char* frame, LinkRequest& request)
{
    const auto part = [frame](int i) { return QString::number(static_cast<std::uint8_t>(frame[kHeaderSize + i])); };
    const QString address = part(0) + QLatin1Char('.') + part(1) + QLatin1Char('.') + part(2) + QLatin1Char('.') + part(3);
    const QString crlf = QStringLiteral("\r\n");
    const QString prompt = LoadTitleString(texts::ReloginPrompt) + address + LoadTitleString(texts::ReloginPromptAfter)
                           + QString(kAddressNoticeSpaces, QLatin1Char(' ')) + crlf + crlf
                           + LoadTitleString(texts::ReloginQuestion) + crlf;
    const auto answer = dialogs::dialogs().messageBox(prompt, LoadTitleString(texts::ReloginTitle), MsgIcon::Question,
                                                      dialogs::MsgButtons::YesNo);
    if (answer == dialogs::MsgResult::Yes) {
        const LinkRequest relogin = StartSession(kReloginPort);
        request.replyOk = relogin.replyOk;
        request.cancelled = relogin.cancelled;
    }
}

SystemMessage handleSystemMessage(const char* frame, bool itemEnded, LinkRequest& request)
{
    const FrameHeader h = ReadFrameHeader(frame);
    if (h.sub == SubSessionEnd || h.sub == SubAdminLogout)
        return handleForcedLogout(h.sub, itemEnded, request);
    if (h.sub != SubSession)
        return SystemMessage::Ignored;
    switch (h.kind) {
    case FrameKindNotice1:
        request.replyOk = false;
        message(texts::Notice1, texts::Notice1Title, MsgIcon::Exclamation);
        return SystemMessage::Answered;
    case FrameKindNotice2:
        request.replyOk = false;
        message(texts::Notice2, texts::Notice2Title, MsgIcon::Exclamation);
        return SystemMessage::Answered;
    case FrameKindAddressNotice:
        request.replyOk = false;
        offerRelogin(frame, request);
        return SystemMessage::Answered;
    default:
        break;
    }
    if (h.length == 0) {
        request.replyOk = false;
        message(texts::LinkFailed, texts::LinkTitle, MsgIcon::Exclamation);
        return SystemMessage::Answered;
    }
    // The identity record, the answer to the session start.
    gReassembly = FramePayload(frame);
    SetProgressToMax(ProgressBar::Busy);
    request.replyOk = StoreItemToDb(SystemItemId, h.length);
    return SystemMessage::Answered;
}

// Drops from the front of a complete buffer every whole message that cannot answer the frame
// awaited: the late answer to a frame given up, or anything but the system's own messages while
// nothing is awaited. A dropped reply to a request is still acknowledged, as the system waits for
// that before it goes on.
void dropMessagesNotAwaited()
{
    qsizetype start = 0;
    while (start < gRecvBuffer.size()) {
        const FrameHeader first = ReadFrameHeader(gRecvBuffer, start);
        if (CanAnswerAwaited(first))
            break;
        qsizetype last = start;
        while (last + kFrameSize < gRecvBuffer.size() && !EndsMessage(ReadFrameHeader(gRecvBuffer, last).kind))
            last += kFrameSize;
        if (first.op == OpRequest)
            Socket().send(BuildAckFrame(first.itemId));
        start = last + kFrameSize;
    }
    gRecvBuffer.remove(0, start);
}

// A peer that sends more than any reply may hold is cut off.
void cutOff()
{
    gRecvBuffer.clear();
    gReceiving = false;
    Socket().close();
    LinkLost(texts::OversizedReply);
}

} // namespace

void OnDataArrival(qsizetype)
{
    // The request whose reply this may be: the one awaited now, not one a handler below starts.
    LinkRequest none;
    LinkRequest* const awaited = CurrentAwaitedRequest();
    LinkRequest& request = awaited ? *awaited : none;

    // The pause lets the rest of a reply arrive; with none to make, no sleep is asked for (a sleep
    // of 0 still gives the processor away).
    if (const int pauseMs = timing::scaledMs(kArrivalPauseMs); pauseMs > 0) {
        DisableReplyTimer();
        QThread::msleep(static_cast<unsigned long>(pauseMs));
    }
    EnableReplyTimer();

    const QByteArray data = Socket().takeData();
    if (data.isEmpty())
        return;
    const qsizetype bytesTotal = data.size();
    ReceiveProgress::bytesArrived(bytesTotal);
    if (!gReceiving) {
        gRecvBuffer = data;
    } else {
        if (gRecvBuffer.size() + data.size() > kMaxReplyBytes) {
            cutOff();
            return;
        }
        gRecvBuffer += data;
    }

    const qsizetype length = gRecvBuffer.size();
    if (length % kFrameSize == 0) {
        const FrameHeader last = ReadFrameHeader(gRecvBuffer, length - kFrameSize);
        if (EndsMessage(last.kind)) {
            dropMessagesNotAwaited();
            if (gRecvBuffer.isEmpty()) {
                // Nothing in it was awaited: the wait goes on, or none runs.
                gReceiving = false;
                if (!Waiting())
                    DisableReplyTimer();
                return;
            }
            DisableReplyTimer();
            const qsizetype total = gRecvBuffer.size();
            const FrameHeader first = ReadFrameHeader(gRecvBuffer);
            NoteAnswerArrived(first);
            if (first.op == OpRequest) {
                SetProgressToMax(gTransferMode == 2 ? ProgressBar::TransferItem : ProgressBar::Busy);
                if (first.itemByte != SystemItemId)
                    sendAck();
                ParseReceivedFrames(request, int(total));
            } else {
                request.frameAnswered = true;  // the answer to an upload frame
                request.replyOk = first.kind == FrameKindAck;
            }
            request.replyReceived = true;
            gReceiving = false;
            return;
        }
        if (last.sequence % kAckEveryFrames == 0)
            sendAck();
    }

    const ProgressBar bar = arrivalBar();
    SetProgress(bar, std::min(ProgressMax(bar), ProgressValue(bar) + double(bytesTotal / kFrameSize) / 10.0));
    gReceiving = true;
}

void ParseReceivedFrames(LinkRequest& request, int total)
{
    // A copy: a nested exchange (re-login, log-out) may replace the receive buffer meanwhile.
    const QByteArray buffer = gRecvBuffer.left(total);
    const int requested = gCurrentItemId;
    gReassembly.clear();
    int previous = 0;
    bool itemEnded = false;
    bool answered = false;

    for (qsizetype offset = 0; offset + kFrameSize <= buffer.size(); offset += kFrameSize) {
        const char* frame = buffer.constData() + offset;
        const FrameHeader h = ReadFrameHeader(frame);
        if (h.itemByte == SystemItemId) {
            if (handleSystemMessage(frame, itemEnded, request) == SystemMessage::Ignored)
                continue;
            answered = true;
            break;
        }
        if (itemEnded || h.sequence != previous + 1 || h.itemId != requested)
            continue;
        if (h.kind == FrameKindError) {
            request.replyOk = false;  // refused: nothing is stored
            itemEnded = true;
            continue;
        }
        if (h.length > 0) {
            gReassembly += FramePayload(frame);
            previous = h.sequence;
        }
        if (h.kind == FrameKindLast) {
            // A reply asked for only to bring the link in step leaves the database alone.
            request.replyOk = !AwaitedReplyIsStored() || StoreItemToDb(requested, int(gReassembly.size()));
            itemEnded = true;
        }
    }
    if (!itemEnded && !answered)
        request.replyOk = false;  // no valid last frame: the item did not arrive
}

} // namespace q40
