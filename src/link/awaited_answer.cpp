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

} // namespace

AwaitScope::AwaitScope(AnswerKind kind, int itemId)
    : outerKind_(awaited().kind), outerItem_(awaited().itemId), outerAnswered_(awaited().answered)
{
    awaited() = {kind, itemId, false};
}

AwaitScope::~AwaitScope()
{
    if (!awaited().answered)
        settleUntil().setRemainingTime(timing::scaledMs(kSettleAfterGiveUpMs), Qt::PreciseTimer);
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
        return first.op == OpRequest && first.itemId == awaited().itemId;
    case AnswerKind::UploadAnswer:
        return first.op != OpRequest;
    }
    return false;
}

void NoteAnswerArrived()
{
    awaited().answered = true;
}

int SettleTimeLeft()
{
    return int(std::max<qint64>(settleUntil().remainingTime(), 0));
}

void ForgetGivenUpAnswers()
{
    settleUntil() = QDeadlineTimer(0);
}

} // namespace q40::link
