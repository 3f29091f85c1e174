#pragma once
#include "link/frame.h"

#include <optional>
#include <vector>

// Which answer the program waits for, so that the receiver can tell an answer that belongs to the
// frame just sent from one that does not: the late answer to a frame it gave up on (time-out,
// Cancel), or anything while it waits for nothing.
//
// What the wire ties together: a reply to a request carries the requested item's id, and comes with
// op 240; an answer to an upload frame comes with another op and carries nothing else that the
// system is bound to fill in. So a late reply of another item, and any late answer of the other
// kind, is told apart by its first frame, however late it comes; a late answer to an upload frame
// (or a late reply of the same item) is not. Those are kept out by time (after an answer was given
// up, the next frame goes out only once a settle period has passed since, and what arrives
// meanwhile is dropped) and, before an upload frame, by order: the system answers in order, so
// once the reply to a request sent after the give-up is in, no answer given up can come any more
// (docs/LINK.md, "Answers that come too late").
namespace q40::link {

enum class AnswerKind {
    Nothing,       // no exchange runs: only the system's own messages are taken
    ItemReply,     // the reply to a request for an item (or the session start on item 254)
    StepReply,     // a reply asked for only to know that every earlier answer is in: not stored
    UploadAnswer,  // the one-frame answer to an upload frame
};

// How long after a given-up answer the next frame waits, dropping what comes (scaled).
constexpr int kSettleAfterGiveUpMs = 5000;

// Marks the answer one exchange waits for while the scope lives; the answer of an enclosing
// exchange is awaited again when it ends (exchanges nest: a re-login inside a wait). An exchange
// that ends without its answer (time-out, Cancel, the link lost, the program closing) gives the
// answer up: the next frame settles first, and the link is out of step until a reply that cannot
// be a late one has come.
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
// The answer awaited has arrived: a message whose first frame is `first` (the receiver found that
// it can be the answer).
void NoteAnswerArrived(const FrameHeader& first);
// False while the reply awaited is asked for only to bring the link in step (it is not stored).
bool AwaitedReplyIsStored();

// Milliseconds still to wait before the next frame after an answer given up; 0 when none was.
int SettleTimeLeft();
// The settle period is over (waited out, or cut short by Cancel).
void EndSettle();

// In step: no answer given up may still come. Out of step from the moment an answer is given up
// until the reply to a request comes whose item had no reply given up since (the system answers
// in order, so every answer owed before that request has come by then, or never will).
bool LinkInStep();
// The first of `candidates` whose reply was not given up since the link was last in step: a
// request of it brings the link in step once its reply is in. None when every one was.
std::optional<int> ItemToBringInStep(const std::vector<int>& candidates);
// Forgets answers given up (a new connection carries none of them): in step, no settle.
void ForgetGivenUpAnswers();

} // namespace q40::link
