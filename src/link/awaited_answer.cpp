#include "link/awaited_answer.h"
#include "platform/timing.h"

#include <QDeadlineTimer>
#include <algorithm>

namespace q40::link {

namespace {

struct Awaited {
    AnswerKind kind = AnswerKind::Nothing;
    int itemId = NoItemId;
    bool answered = false;
};

Awaited& awaited()
{
    static Awaited a;
    return a;
}

// Expired (or never set) when no answer given up may still come.
QDeadlineTimer& settleUntil()
{
    static QDeadlineTimer deadline(0);
    return deadline;
}

// The answers given up on this connection since the link was last in step.
struct GivenUp {
    bool any = false;
    std::vector<int> replies;  // the items of the requests among them
};

GivenUp& givenUp()
{
    static GivenUp g;
    return g;
}

bool isReply(AnswerKind kind)
{
    return kind == AnswerKind::ItemReply || kind == AnswerKind::StepReply;
}

bool replyGivenUp(int itemId)
{
    const auto& replies = givenUp().replies;
    return std::find(replies.begin(), replies.end(), itemId) != replies.end();
}

void giveUp(const Awaited& a)
{
    settleUntil().setRemainingTime(timing::scaledMs(kSettleAfterGiveUpMs), Qt::PreciseTimer);
    givenUp().any = true;
    if (isReply(a.kind) && !replyGivenUp(a.itemId))
        givenUp().replies.push_back(a.itemId);
}

} // namespace

AwaitScope::AwaitScope(AnswerKind kind, int itemId)
    : outerKind_(awaited().kind), outerItem_(awaited().itemId), outerAnswered_(awaited().answered)
{
    awaited() = {kind, itemId, false};
}

AwaitScope::~AwaitScope()
{
    if (!awaited().answered)
        giveUp(awaited());
    awaited() = {outerKind_, outerItem_, outerAnswered_};
}

bool CanAnswerAwaited(const FrameHeader& first)
{
    if (first.itemByte == SystemItemId)
        return true;
    switch (awaited().kind) {
    case AnswerKind::Nothing:
        return false;
    case AnswerKind::ItemReply:
    case AnswerKind::StepReply:
        return first.op == OpRequest && first.itemId == awaited().itemId;
    case AnswerKind::UploadAnswer:
        return first.op != OpRequest;
    }
    return false;
}

void NoteAnswerArrived(const FrameHeader& first)
{
    Awaited& a = awaited();
    a.answered = true;
    // A reply of the item requested, when no reply of that item was given up, is the reply to
    // this request: whatever was owed before it has come.
    if (isReply(a.kind) && first.op == OpRequest && first.itemByte != SystemItemId && !replyGivenUp(a.itemId))
        givenUp() = {};
}

bool AwaitedReplyIsStored()
{
    return awaited().kind != AnswerKind::StepReply;
}

int SettleTimeLeft()
{
    return int(std::max<qint64>(settleUntil().remainingTime(), 0));
}

void EndSettle()
{
    settleUntil() = QDeadlineTimer(0);
}

bool LinkInStep()
{
    return !givenUp().any;
}

std::optional<int> ItemToBringInStep(const std::vector<int>& candidates)
{
    for (const int item : candidates)
        if (!replyGivenUp(item))
            return item;
    return std::nullopt;
}

void ForgetGivenUpAnswers()
{
    EndSettle();
    givenUp() = {};
}

} // namespace q40::link
