#pragma once
#include "core/link_request.h"
#include "link/link_socket.h"
#include <QList>
#include <QString>

// The connection of the main link and the one way the program waits for the telephone
// system. Every exchange ends in WaitForReply: it yields to the event loop until the wait of
// its request is over (replyReceived), ended by a complete reply, the reply timer, the loss of
// the link while on-line, the busy box's Cancel or (connecting) the socket's Connect. The
// outcome is the request's replyOk, which the caller tests.
namespace q40 {

// Connects to gIpAddr on `port` (5000, or 5200 after the address notice) and starts the
// session. False after a failure it has reported itself; on port 5200 (a re-login inside the
// wait of a session start), the outcome of the new session start, which the outer one goes on
// with.
bool ConnectToSystem(int port);
// Sends one request frame and, except for the session end, waits: the reply has kItemLimitMs in
// all. Returns the request with its outcome.
LinkRequest SendRequestAndWait(int itemId, int sub, const QString& text);
// Clears the link state before an exchange.
void ResetLinkState();
// Ends the session, enters program state 3 and closes the connection.
void DisconnectFromSystem();
// The busy box's Cancel (CancelWait, core/wait_message.h) ends the current wait as failed.

} // namespace q40

namespace q40::link {

constexpr int kLinkPort = 5000;
constexpr int kReloginPort = 5200;
constexpr int kReplyTimeoutMs = 30000;   // scaled by the timing setting
// The whole of one requested item's reply, however its bytes trickle in (scaled). A full-size
// item on a slow but working link takes well under it (docs/LINK.md, "The wait and the socket").
constexpr int kItemLimitMs = 300000;
constexpr int kConnectPauseMs = 500;

// The socket (cltSocket) of the main link, and its reply timer (tmrMsgWait, core/link_flags.h).
LinkSocket& Socket();
void EnableReplyTimer();     // (re)starts the 30 s
void DisableReplyTimer();
bool ReplyTimerActive();

// Enables the reply timer, makes `request` the one awaited and yields until its wait is over.
// Arrivals restart the timer, but they cannot carry the wait past `limitMs` (already scaled)
// from its start. When the program closes during the wait, it ends as Cancel would end it.
void WaitForReply(LinkRequest& request, int limitMs);
// True while a wait for the system runs.
bool Waiting();

// Event handlers of the socket and the timer (the arrival handler is in link_receive.h).
void OnSocketConnect();
void OnSocketClose();
void OnSocketError(int code, const QString& description);
void OnReplyTimer();

// The link is lost or a peer was cut off: the request awaited fails; while on-line the
// program goes off-line and tells the user with `promptText`, naming the MMCs whose sheets
// owed the system something (their edits are lost with the working copy).
void LinkLost(int promptText);
// What LinkLost asks of the sheets: the MMCs of the open sheet windows that owe an edit or a
// send. The sheets lie above the link, so they install it when the program starts
// (InstallSheets, sheet/install_sheets.h); until then no sheet owes anything.
void SetOwedSheetsReader(QList<int> (*mmcsOfSheetsThatOwe)());

// Before a frame of `request` that awaits an answer: after an answer given up, waits out the
// settle period (what arrives meanwhile answers nothing and is dropped; a Cancel ends it, marks
// `request` cancelled, and then true is returned and the frame must not go out); then takes in the bytes already read, so that none of
// them is taken for the answer to the frame.
bool SettleBeforeSending(LinkRequest& request);

// Before an upload frame: when an answer was given up since the link was last in step (one that
// may still come, and could be taken for the frame's), asks the system for a base item whose reply
// was not given up, without storing it, and waits for that reply: the system answers in order, so
// once it is in, nothing given up can come any more. True when the link is in step; false when the
// request failed or was cancelled (`request` holds its outcome), and the frame must not go out.
bool BringLinkInStep(LinkRequest& request);

// ConnectToSystem with the request of the session start, its outcome and whether the user
// cancelled it: a re-login (port 5200) inside the wait of a session start hands both to the outer
// one, and reports no failure itself but that of its connection.
LinkRequest StartSession(int port);

// Closes the socket and stops the timer without a session end, and clears the link state
// (program exit and tests).
void ShutdownLink();

} // namespace q40::link
