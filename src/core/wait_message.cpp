/*
 * Holds one busy-box state for the whole program and passes it to at most one registered view.
 * Each setter changes the state first and then calls changed(), so the view reads the new values;
 * with no view registered the state is still kept. Cancelling also reaches outside the box, to the
 * reply timer and the awaited request.
 */
#include "core/wait_message.h"
#include "core/link_flags.h"
#include "core/link_request.h"
#include "core/main_window_port.h"
#include "platform/timing.h"
#include <QCoreApplication>
#include <QTimer>

namespace q40 {

namespace {

WaitMessage& state()
{
    static WaitMessage message;
    return message;
}

WaitMessageView*& view()
{
    static WaitMessageView* v = nullptr;
    return v;
}

void changed()
{
    if (view())
        view()->waitMessageChanged(state());
}

const QString kTrailingBlanks = QStringLiteral("  ");

} // namespace

const WaitMessage& CurrentWaitMessage() { return state(); }

void SetWaitMessageView(WaitMessageView* v) { view() = v; }

void ClearWaitMessageView(WaitMessageView* v)
{
    // A view that has already been replaced must not remove its successor.
    if (view() == v)
        view() = nullptr;
}

void ShowWaitMessage(const QString& firstLine, const QString& secondLine)
{
    SetMainWindowEnabled(false);
    WaitMessage& m = state();
    // Title, maximum and the Cancel flags are left alone, so a caller may set them before showing
    // the box.
    m.progressValue = 0;
    m.progressText.clear();
    m.firstLine = firstLine + kTrailingBlanks;
    m.secondLine = secondLine + kTrailingBlanks;
    m.shown = true;
    changed();
    QCoreApplication::processEvents();
}

void HideWaitMessage()
{
    SetMainWindowEnabled(true);
    // Unloading the box puts its controls back as they were designed.
    state() = WaitMessage{};
    changed();
}

void SetWaitTitle(const QString& title)
{
    state().title = title;
    changed();
}

void SetWaitProgressMax(double max)
{
    state().progressMax = max;
    changed();
}

void SetWaitProgress(double value)
{
    state().progressValue = value;
    changed();
}

void SetWaitFirstLine(const QString& text)
{
    state().firstLine = text;
    changed();
}

void SetWaitProgressText(const QString& text)
{
    state().progressText = text;
    changed();
}

void SetWaitCancelVisible(bool visible)
{
    state().cancelVisible = visible;
    changed();
}

void CancelWait()
{
    // The flags are set before the request is cancelled, so code run by the cancellation already
    // finds them.
    state().cancelPressed = true;
    state().cancelEnabled = false;
    tmrMsgWait().stop();
    CancelAwaitedRequest(true);
    changed();
}

void EndEveryWait()
{
    // With no wait active, cancelPressed stays unset.
    if (timing::activeWaits() > 0)
        CancelWait();
    timing::endAllWaits();
}

void ResumeWaits()
{
    timing::resumeWaits();
}

} // namespace q40
