#include "link/link_session.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/link_request.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "link/awaited_answer.h"
#include "link/frame.h"
#include "link/link_progress.h"
#include "link/link_receive.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "link/online.h"
#include "link/receive_progress.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/timing.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <vector>

namespace q40::link {

namespace {

struct LinkObjects {
    LinkSocket* socket = nullptr;
    QTimer* replyTimer = nullptr;
};

LinkObjects& objects()
{
    static LinkObjects o;
    if (!o.socket) {
        // The socket lives as long as the application; the program has one link.
        o.socket = new LinkSocket(QCoreApplication::instance());
        QObject::connect(o.socket, &LinkSocket::connected, o.socket, &OnSocketConnect);
        QObject::connect(o.socket, &LinkSocket::closed, o.socket, &OnSocketClose);
        QObject::connect(o.socket, &LinkSocket::errorOccurred, o.socket, &OnSocketError);
        QObject::connect(o.socket, &LinkSocket::dataArrival, o.socket, &OnDataArrival);
        o.replyTimer = &tmrMsgWait();
        QObject::connect(o.replyTimer, &QTimer::timeout, o.socket, &OnReplyTimer);
    }
    return o;
}

// The waits in progress, innermost last, each with the moment that an arrival may not carry it
// past.
std::vector<QDeadlineTimer>& waitLimits()
{
    static std::vector<QDeadlineTimer> limits;
    return limits;
}

// Ends the wait of the request awaited, when one runs, with `ok` as its outcome.
void endAwaitedWait(bool ok)
{
    if (LinkRequest* request = CurrentAwaitedRequest()) {
        request->replyOk = ok;
        request->replyReceived = true;
    }
}

void showFailure(int firstText, int secondText)
{
    const QString second = secondText > 0 ? LoadTitleString(secondText) : QString();
    dialogs::dialogs().messageBox(LoadTitleString(firstText) + QStringLiteral("\r\n") + second,
                                  LoadTitleString(texts::LinkTitle), dialogs::MsgIcon::Exclamation);
}

// The session start's way out on failure: the busy box goes, the socket closes, the user is told.
// A user who pressed Cancel (or closed the program) is not told that the connection failed.
LinkRequest failConnect(const LinkRequest& request, int firstText, int secondText)
{
    HideWaitMessage();
    if (Socket().state() != LinkSocket::StateClosed)
        Socket().close();
    if (!request.cancelled)
        showFailure(firstText, secondText);
    return request;
}

} // namespace

LinkSocket& Socket()
{
    return *objects().socket;
}

void EnableReplyTimer()
{
    // The interval is read at every start, so a changed timing setting holds at once. A wait
    // ends at its limit, however often arrivals restart the timer.
    int interval = timing::scaledMs(kReplyTimeoutMs);
    const auto& limits = waitLimits();
    if (!limits.empty())
        interval = int(std::clamp<qint64>(limits.back().remainingTime(), 0, interval));
    objects().replyTimer->start(interval);
}

void DisableReplyTimer()
{
    objects().replyTimer->stop();
}

bool ReplyTimerActive()
{
    return objects().replyTimer->isActive();
}

void WaitForReply(LinkRequest& request, int limitMs)
{
    auto& limits = waitLimits();
    limits.emplace_back(QDeadlineTimer(std::max(limitMs, 0), Qt::PreciseTimer));
    EnableReplyTimer();
    request.replyReceived = false;
    const AwaitedRequest awaited(request);
    const bool ended = timing::waitUntil([&request] { return request.replyReceived; }, INT_MAX);
    limits.pop_back();
    if (!ended) {
        // The program is closing: the wait ends as Cancel would end it.
        DisableReplyTimer();
        request.cancelled = true;
        request.replyOk = false;
        request.replyReceived = true;
    }
}

bool Waiting()
{
    return !waitLimits().empty();
}

namespace {

// While going on-line the program is not on-line yet, but a wait for the system is running: a
// refused or reset connection ends it at once, with no message here (ConnectToSystem reports).
bool failWaitOfGoingOnLine()
{
    if (gOnLine || !Waiting())
        return false;
    DisableReplyTimer();
    endAwaitedWait(false);
    gReceiving = false;
    return true;
}

} // namespace

void OnSocketConnect()
{
    DisableReplyTimer();
    endAwaitedWait(true);
}

namespace {
QList<int> (*gMmcsOfSheetsThatOwe)() = nullptr;
} // namespace

void SetOwedSheetsReader(QList<int> (*mmcsOfSheetsThatOwe)())
{
    gMmcsOfSheetsThatOwe = mmcsOfSheetsThatOwe;
}

void LinkLost(int promptText)
{
    endAwaitedWait(false);
    gReceiving = false;
    if (!gOnLine)
        return;
    // A question still up is about a sheet about to close: it comes down, answered as its
    // Escape answers it, before the sheets go and the loss is reported.
    dialogs::dialogs().endOpenQuestions();
    // The sheets read and write the working copy, which goes with the link: they cannot stay
    // open. What they held that the system never took is lost, and the user is told which.
    const QList<int> lost = gMmcsOfSheetsThatOwe ? gMmcsOfSheetsThatOwe() : QList<int>();
    gOnLine = false;
    SetProgramState(kStateClosed);
    gSelectedMmc.clear();
    QString prompt = LoadTitleString(promptText) + QStringLiteral("\r\n") + LoadTitleString(texts::LinkLostHint);
    if (!lost.isEmpty()) {
        QStringList names;
        for (const int mmc : lost)
            names << QStringLiteral("MMC %1").arg(mmc);
        prompt += QStringLiteral("\r\n\r\n") + LoadTitleString(texts::LinkLostChanges).arg(names.join(QStringLiteral(", ")));
    }
    dialogs::dialogs().messageBox(prompt, LoadTitleString(texts::LinkLostTitle), dialogs::MsgIcon::Critical);
}

void OnSocketClose()
{
    // On-line the link is lost; while going on-line the wait fails at once; otherwise nothing.
    if (gOnLine)
        LinkLost(texts::LinkLost);
    else
        failWaitOfGoingOnLine();
}

void OnSocketError(int code, const QString&)
{
    if (code == LinkSocket::ErrorOverflow) {
        // Cut off as the receiver cuts off an oversized reply: the socket ends closed, not in error.
        Socket().close();
        LinkLost(texts::OversizedReply);
    } else if (gOnLine)
        LinkLost(texts::LinkLost);
    else
        failWaitOfGoingOnLine();
}

void OnReplyTimer()
{
    DisableReplyTimer();
    endAwaitedWait(false);
}

bool SettleBeforeSending(LinkRequest& request)
{
    bool cancelled = false;
    if (const int left = SettleTimeLeft(); left > 0 && Socket().canSend()) {
        // The request is the one a Cancel reaches while it settles.
        request.cancelled = false;
        const AwaitedRequest awaited(request);
        timing::waitUntil([&request] { return request.cancelled; }, left);
        cancelled = request.cancelled;
    }
    EndSettle();
    // Bytes read but not yet handed over came before the frame: none of them answers it. The
    // system's own messages among them are still handled.
    if (const qsizetype waiting = Socket().bytesWaiting(); waiting > 0)
        OnDataArrival(waiting);
    return cancelled;
}

void ShutdownLink()
{
    ForgetGivenUpAnswers();
    if (objects().socket->state() != LinkSocket::StateClosed)
        objects().socket->close();
    DisableReplyTimer();
    ResetLinkState();
    gRecvBuffer.clear();
}

} // namespace q40::link

namespace q40 {

using namespace link;

void ResetLinkState()
{
    gCurrentItemId = NoItemId;
    gRecvBuffer.clear();
    gReceiving = false;
    gFirstFrameSent = false;
}

namespace {

void sendRequestAndWait(LinkRequest& request, int itemId, int sub, const QString& text, int limitMs,
                        AnswerKind kind = AnswerKind::ItemReply)
{
    const QByteArray frame = BuildRequestFrame(itemId, static_cast<std::uint8_t>(sub), text);
    const bool awaitsReply = !(itemId == SystemItemId && sub == SubSessionEnd);
    const bool cancelled = awaitsReply && SettleBeforeSending(request);
    ResetLinkState();
    request.replyOk = true;
    request.replyReceived = false;
    request.cancelled = cancelled;
    gCurrentItemId = itemId;
    LinkSocket& socket = Socket();
    if (cancelled || !socket.canSend()) {
        request.replyOk = false;
        return;
    }
    if (!awaitsReply) {
        socket.send(frame);
        return;
    }
    const AwaitScope awaiting(kind, itemId);
    socket.send(frame);
    SetProgress(ProgressBar::Busy, 0);
    const ReceiveProgress progress;
    WaitForReply(request, limitMs);
    DisableReplyTimer();
}

} // namespace

bool ConnectToSystem(int port)
{
    return link::StartSession(port).replyOk;
}

LinkRequest link::StartSession(int port)
{
    if (port != kReloginPort) {
        ShowWaitMessage(LoadTitleString(texts::Connecting), LoadTitleString(texts::PleaseWait));
        SetWaitCancelVisible(true);
    }
    LinkSocket& socket = Socket();
    if (socket.state() != LinkSocket::StateClosed)
        socket.close();

    // The pause is a plain sleep: no event may run between closing and connecting.
    QThread::msleep(static_cast<unsigned long>(timing::scaledMs(kConnectPauseMs)));
    ForgetGivenUpAnswers();
    LinkRequest request;
    socket.connectTo(gIpAddr, port);
    request.replyOk = true;
    // Each step of the session start has the reply time as its whole limit: a peer that
    // trickles bytes cannot hold the program in "Connecting" (a fetched item has longer).
    const int limit = timing::scaledMs(kReplyTimeoutMs);
    WaitForReply(request, limit);
    DisableReplyTimer();
    if (!request.replyOk)
        return failConnect(request, texts::LinkFailed, texts::NoConnection);

    sendRequestAndWait(request, SystemItemId, SubSession, QString(), limit);
    if (port == kReloginPort)
        return request;  // the outer session start goes on with this outcome
    if (!request.replyOk)
        return failConnect(request, texts::LinkFailed, 0);

    if (gUserMode == 1) {
        sendRequestAndWait(request, UserModeItemId, SubWholeItem, QString(), limit);
        if (!request.replyOk)
            return failConnect(request, texts::LinkFailed, 0);
    }
    HideWaitMessage();
    return request;
}

LinkRequest SendRequestAndWait(int itemId, int sub, const QString& text)
{
    LinkRequest request;
    sendRequestAndWait(request, itemId, sub, text, timing::scaledMs(kItemLimitMs));
    return request;
}

bool link::BringLinkInStep(LinkRequest& request)
{
    if (LinkInStep())
        return true;
    // An item of going on-line: every system gives it (a refusal would do as well).
    const std::optional<int> item = ItemToBringInStep(BaseItemList(gDbVersion, gCountryId));
    if (!item) {
        ResetLinkState();
        request.replyOk = false;
        return false;
    }
    sendRequestAndWait(request, *item, SubWholeItem, QString(), timing::scaledMs(kItemLimitMs),
                       AnswerKind::StepReply);
    return LinkInStep();
}

void DisconnectFromSystem()
{
    SendRequestAndWait(SystemItemId, SubSessionEnd, QString());
    SetProgramState(kStateClosed);
    gSelectedMmc.clear();
    if (Socket().state() != LinkSocket::StateClosed)
        Socket().close();
}

} // namespace q40
