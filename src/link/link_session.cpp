#include "link/link_session.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/link_flags.h"
#include "core/program_state.h"
#include "core/settings.h"
#include "core/wait_message.h"
#include "link/frame.h"
#include "link/link_progress.h"
#include "link/link_receive.h"
#include "link/link_state.h"
#include "link/link_texts.h"
#include "platform/dialogs/dialog_service.h"
#include "platform/timing.h"
#include "shell/targets.h"

#include <QCoreApplication>
#include <QThread>
#include <QTimer>
#include <climits>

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

void showFailure(int firstText, int secondText)
{
    const QString second = secondText > 0 ? LoadTitleString(secondText) : QString();
    dialogs::dialogs().messageBox(LoadTitleString(firstText) + QStringLiteral("\r\n") + second,
                                  LoadTitleString(texts::LinkTitle), dialogs::MsgIcon::Exclamation);
}

// ConnectToSystem's way out on failure: the busy box goes, the socket closes, the user is told.
bool failConnect(int firstText, int secondText)
{
    HideWaitMessage();
    if (Socket().state() != LinkSocket::StateClosed)
        Socket().close();
    showFailure(firstText, secondText);
    return false;
}

} // namespace

LinkSocket& Socket()
{
    return *objects().socket;
}

void EnableReplyTimer()
{
    // The interval is read at every start, so a changed timing setting holds at once.
    objects().replyTimer->start(timing::scaledMs(kReplyTimeoutMs));
}

void DisableReplyTimer()
{
    objects().replyTimer->stop();
}

bool ReplyTimerActive()
{
    return objects().replyTimer->isActive();
}

void WaitForReply()
{
    EnableReplyTimer();
    gReplyReceived = false;
    timing::waitUntil([] { return gReplyReceived; }, INT_MAX);
}

void OnSocketConnect()
{
    DisableReplyTimer();
    gReplyOk = true;
    gReplyReceived = true;
}

void LinkLost(int promptText)
{
    gReplyReceived = true;
    gReplyOk = false;
    gReceiving = false;
    if (!gOnLine)
        return;
    gOnLine = false;
    SetProgramState(kStateClosed);
    gSelectedMmc.clear();
    dialogs::dialogs().messageBox(LoadTitleString(promptText) + QStringLiteral("\r\n") + LoadTitleString(texts::LinkLostHint),
                                  LoadTitleString(texts::LinkLostTitle), dialogs::MsgIcon::Critical);
}

void OnSocketClose()
{
    // A close or failure matters only while on-line; going on-line ends by the time-out.
    if (gOnLine)
        LinkLost(texts::LinkLost);
}

void OnSocketError(int code, const QString&)
{
    if (code == LinkSocket::ErrorOverflow)
        LinkLost(texts::OversizedReply);
    else if (gOnLine)
        LinkLost(texts::LinkLost);
}

void OnReplyTimer()
{
    DisableReplyTimer();
    gReplyOk = false;
    gReplyReceived = true;
}

void ShutdownLink()
{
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
    gLinkCancel = false;
    gReplyReceived = false;
    gReplyOk = true;
}

bool ConnectToSystem(int port)
{
    if (port != kReloginPort)
        ShowWaitMessage(LoadTitleString(texts::Connecting), LoadTitleString(texts::PleaseWait));
    LinkSocket& socket = Socket();
    if (socket.state() != LinkSocket::StateClosed)
        socket.close();

    // The pause is a plain sleep: no event may run between closing and connecting.
    QThread::msleep(static_cast<unsigned long>(timing::scaledMs(kConnectPauseMs)));
    gReplyReceived = false;
    socket.connectTo(gIpAddr, port);
    gReplyOk = true;
    WaitForReply();
    DisableReplyTimer();
    if (!gReplyOk)
        return failConnect(texts::LinkFailed, texts::NoConnection);

    SendRequestAndWait(SystemItemId, SubSession, QString());
    if (port == kReloginPort)
        return true;  // the outer session start goes on with this outcome
    if (!gReplyOk)
        return failConnect(texts::LinkFailed, 0);

    if (gUserMode == 1) {
        SendRequestAndWait(UserModeItemId, SubWholeItem, QString());
        if (!gReplyOk)
            return failConnect(texts::LinkFailed, 0);
    }
    HideWaitMessage();
    return true;
}

void SendRequestAndWait(int itemId, int sub, const QString& text)
{
    const QByteArray frame = BuildRequestFrame(itemId, static_cast<std::uint8_t>(sub), text);
    ResetLinkState();
    gCurrentItemId = itemId;
    LinkSocket& socket = Socket();
    if (!socket.canSend()) {
        gReplyOk = false;
        return;
    }
    socket.send(frame);
    if (itemId == SystemItemId && sub == SubSessionEnd)
        return;  // no reply is awaited for the session end
    SetProgress(ProgressBar::Busy, 0);
    WaitForReply();
    DisableReplyTimer();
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
