#pragma once
#include "link/frame.h"

// Which answer the program waits for, so that the receiver can tell an answer that belongs to the
// frame just sent from one that does not: the late answer to a frame it gave up on (time-out,
// Cancel), or anything while it waits for nothing.
//
// What the wire ties together: a reply to a request carries the requested item's id, and comes with
// op 240; an answer to an upload frame comes with another op and carries nothing else that the
// system is bound to fill in. So a late reply of another item, and any late answer of the other
// kind, is told apart by its first frame, however late it comes; a late answer to an upload frame
// (or a late reply of the same item) is not, and is kept out by time: after an answer was given up,
// the next frame goes out only once a settle period has passed since, and what arrives meanwhile
// is dropped (docs/LINK.md, "Answers that come too late").
namespace q40::link {

enum class AnswerKind {
    Nothing,       // no exchange runs: only the system's own messages are taken
    ItemReply,     // the reply to a request for an item (or the session start on item 254)
    UploadAnswer,  // the one-frame answer to an upload frame
};

// How long after a given-up answer the next frame waits, dropping what comes (scaled).
constexpr int kSettleAfterGiveUpMs = 5000;

// Marks the answer one exchange waits for while the scope lives; the answer of an enclosing
// exchange is awaited again when it ends (exchanges nest: a re-login inside a wait). An exchange
// that ends without its answer (time-out, Cancel, the link lost, the program closing) gives the
// answer up: the next frame settles first.
class AwaitScope {
public:
    AwaitScope(AnswerKind kind, int itemId);
    ~AwaitScope();
    AwaitScope(const AwaitScope&) = delete;
    AwaitScope& operator=(const AwaitScope&) = delete;

private:
    AnswerKind outerKind_;
    int outerItem_;
    bool outerAnswered_;
};

// Whether a message whose first frame has this header can be the answer awaited. The system's
// messages on item 254 always can (a notice or a log-out comes instead of any answer).
bool CanAnswerAwaited(const FrameHeader& first);
// The answer awaited has arrived (the receiver found a message that can be it).
void NoteAnswerArrived();

// Milliseconds still to wait before the next frame after an answer given up; 0 when none was.
int SettleTimeLeft();
// Forgets answers given up (a new connection carries none of them).
void ForgetGivenUpAnswers();

} // namespace q40::link
