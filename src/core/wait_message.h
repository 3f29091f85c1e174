#pragma once
#include <QString>

// The busy box of long operations, as the code that runs them sees it: two lines of text, a
// progress bar, an animation and an optional Cancel. The state lives here, without widgets, so
// that the link, the transfers and the conversion can drive it; the window frmDispMsg
// (core/ui/busy_box.h) draws it over the disabled main window.
namespace q40 {

struct WaitMessage {
    bool shown = false;
    QString title;        // the box's caption; empty: the program's name
    QString firstLine;    // lblDispMsg(0)
    QString secondLine;   // lblDispMsg(1)
    double progressMax = 100;  // prgLoad.Max
    double progressValue = 0;  // prgLoad.Value
    QString progressText;      // lblProgress: what has come so far and for how long, so a stall shows
    bool cancelVisible = false;  // cmdCancel, hidden until a waiting loop shows it
    bool cancelEnabled = true;   // off once pressed, until the box is unloaded
    bool cancelPressed = false;  // the user pressed Cancel (or the program is closing), until the box is unloaded
};

const WaitMessage& CurrentWaitMessage();

// Disables the main window, resets the progress (bar and text), shows the two lines (each followed by two
// blanks) and the running animation, and lets pending events run once so that the box is
// painted before the long operation starts. Called again while the box is up it refreshes the
// lines and the progress; the maximum stays.
void ShowWaitMessage(const QString& firstLine, const QString& secondLine);
// Enables the main window, stops the animation, resets the progress and unloads the box.
// Harmless when no box is up.
void HideWaitMessage();

// What an operation changes while the box is up.
void SetWaitProgressMax(double max);
void SetWaitProgress(double value);
void SetWaitFirstLine(const QString& text);   // as given, no blanks added
// The caption says what the box waits for; it holds until the box is hidden.
void SetWaitTitle(const QString& title);
void SetWaitProgressText(const QString& text);
void SetWaitCancelVisible(bool visible);

// The Cancel button: ends the wait of the request awaited as cancelled (CancelAwaitedRequest,
// core/link_request.h), stops the reply timer, marks the box pressed (what waits without a request,
// the workbook reader, reads that) and disables itself.
void CancelWait();

// The program is closing: every wait in progress ends as Cancel would end it, and a wait that
// starts while the code under them unwinds ends at once, until ResumeWaits.
void EndEveryWait();
// Waits run again (the code under the ended waits has returned).
void ResumeWaits();

// The window that draws the box; it is told after every change. Not owned.
class WaitMessageView {
public:
    virtual ~WaitMessageView() = default;
    virtual void waitMessageChanged(const WaitMessage& message) = 0;
};
void SetWaitMessageView(WaitMessageView* view);
// Removes `view` if it is the one in use (a window going away).
void ClearWaitMessageView(WaitMessageView* view);

} // namespace q40
