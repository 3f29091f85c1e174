#pragma once

// One request to the telephone system and what came of it. Whoever starts a request holds it;
// the link's send, wait and receive procedures are handed it and leave the outcome in it, so a
// caller reads the outcome of its own request, never that of one run before it or inside its wait.
namespace q40 {

// Why an item sent to the system (UploadItemToSystem) did not get through, so that the caller
// can tell the user; None when it did.
enum class SendFailure {
    None,
    NotPacked,   // its records do not fit the layout the system reads: nothing was sent
    Refused,     // the system answered a frame with a refusal
    NoAnswer,    // no answer to a frame within its time, or none the program could read
    LinkLost,    // the connection was lost or the session ended before the system took it
    Cancelled,   // the wait was ended by the user (or by the program closing)
};

struct LinkRequest {
    bool replyOk = false;        // the awaited reply came and was good
    bool replyReceived = false;  // its wait is over: a reply, a time-out, the link lost or a cancel
    // The user asked to stop it (the busy box's Cancel, or the transfer window's), or the program
    // is closing. A caller that runs several requests goes no further; one cancelled is no failure
    // to report.
    bool cancelled = false;
    SendFailure sendFailure = SendFailure::None;
    // An item sent: whether it had records to send in frames (an empty table sends none, and
    // nothing is refused), and whether the answer to the frame last sent came, accepted or not.
    bool framesSent = false;
    bool frameAnswered = false;
};

// While it lives, `request` is the one whose wait runs: the events that end a wait (the reply
// timer, a complete reply, the loss of the link, the busy box's Cancel) end this request's.
// Waits nest (a re-login runs inside the wait of a session start): when the scope ends, the
// enclosing request is the one waited for again.
class AwaitedRequest {
public:
    explicit AwaitedRequest(LinkRequest& request);
    ~AwaitedRequest();
    AwaitedRequest(const AwaitedRequest&) = delete;
    AwaitedRequest& operator=(const AwaitedRequest&) = delete;

private:
    LinkRequest* outer_;
};

// The request whose wait runs now, the innermost; null when no wait runs.
LinkRequest* CurrentAwaitedRequest();

// The user asks to stop the request awaited now, if any: it is marked cancelled. With `endWait`
// its wait ends at once, as failed (the busy box's Cancel); without, the wait runs to its end and
// only what would follow it is not done (the transfer window's Cancel: the item under way is
// finished).
void CancelAwaitedRequest(bool endWait);

} // namespace q40
