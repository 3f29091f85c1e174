// Closing the program, and pressing Cancel, while the program waits for the telephone system:
// the wait ends at once, the code under it returns before any window goes, and the program
// closes cleanly (or, after Cancel, stays usable). Build these with AddressSanitizer to see a
// window freed under a wait (docs/TESTING.md).
#include "waits_fixture.h"
#include "platform/ui/grid_view.h"
#include "sheet/ui/frm_child.h"

namespace q40::test {
namespace {

using q40sim::Reaction;

// The points at which the program can be caught waiting. startTheWait holds the steps that lead to
// each one, and cancelOffered says whether the busy box has its Cancel there; a new point needs
// its place in both and its cases in the list of instances.
enum class During { SessionStart,
                    TrickledSessionStart,
                    ReloginSessionStart,
                    BaseItems,
                    MmcFetch,
                    OnLineSave };
enum class Arrives { Close,
                     Cancel };

// One combination of wait and arrival. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct WaitCase {
    const char* name;
    During during;
    Arrives arrives;
};

// GoogleTest finds this by its name and prints the case readably in a failure; without it the
// struct would be shown as raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

constexpr int kStationNameItem = 5;   // the wire item of MMC 104
constexpr int kNameColumn = 2;
// Numbers of the program's texts that report a failure; the test looks for these texts in the
// messages shown.
constexpr int kLinkFailedText = 2157;
constexpr int kFetchFailedText = 2309;
constexpr int kOnLineFailedText = 2227;

class CloseOrCancelDuringAWait : public WaitsWindow, public ::testing::WithParamInterface<WaitCase> {
protected:
    // What the user starts and what the system does, up to the wait; the arrival is armed
    // before the wait begins.
    void startTheWait(const std::function<void()>& arrival)
    {
        // The call that starts the wait comes last in each case and returns only once the wait is
        // over, so everything the simulator and the dialogs need, the arrival included, has to be
        // set up before it.
        switch (GetParam().during) {
        case During::SessionStart:
            sim_.script(254, Reaction::Silence);
            whenWaitingFor(254, arrival);
            window()->mnuLink(0)->trigger();
            break;
        case During::TrickledSessionStart:
            sim_.setTrickleInterval(50);
            sim_.script(254, Reaction::Trickle);
            whenWaitingFor(254, arrival);
            window()->mnuLink(0)->trigger();
            break;
        case During::ReloginSessionStart:
            sim_.setAddressNotice(QHostAddress(QStringLiteral("127.0.0.1")));
            // The reactions are used in turn: the first session start is answered with the address
            // notice, the second, made after the user's Yes, with silence.
            sim_.script(254, Reaction::AddressNotice);
            sim_.script(254, Reaction::Silence);
            dialogs_.queueMessage(dialogs::MsgResult::Yes);   // log in again on the other port
            whenReady(
                [this] {
                    // The arrival must hit the second wait, not the first, so the condition counts
                    // the session start frames sent (item 254 with 1 in byte 2) and holds only
                    // when there are two and the link is waiting.
                    int starts = 0;
                    for (const QByteArray& f : sim_.framesFromProgram())
                        starts += link::ReadFrameHeader(f).itemId == 254 && f.at(2) == 1;
                    return starts == 2 && link::Waiting();
                },
                arrival);
            window()->mnuLink(0)->trigger();
            break;
        case During::BaseItems:
            // The session start itself is answered here; the silence comes at item 144, while
            // going on-line is still incomplete.
            sim_.script(144, Reaction::Silence);
            whenWaitingFor(144, arrival);
            goOnLine();
            break;
        case During::MmcFetch:
            goOnLine();
            // A failed assertion leaves only this helper. The arrival then never runs, and the
            // test stops at its own check of `arrived`.
            ASSERT_TRUE(gOnLine);
            sim_.clearLog();
            sim_.script(kStationNameItem, Reaction::Silence);
            whenWaitingFor(kStationNameItem, arrival);
            openFromTree(QStringLiteral("104 "));
            break;
        case During::OnLineSave: {
            goOnLine();
            ASSERT_TRUE(gOnLine);
            openFromTree(QStringLiteral("104 "));
            auto* sheet = dynamic_cast<FrmChild*>(ActiveSheetWindow());
            ASSERT_NE(sheet, nullptr);
            GridModel& grid = sheet->grdForm();
            // The edit goes straight into the grid, not through the keyboard, so the sheet is
            // marked as changed by hand to give the save something to do.
            grid.setTextMatrix(grid.fixedRows(), kNameColumn, QStringLiteral("Reception"));
            sheet->setSheetChanged(true);
            // Opening the sheet on-line has already exchanged frames. Clearing them here leaves
            // the condition below with only what the save sends.
            sim_.clearLog();
            sim_.scriptUploadFrame(kStationNameItem, 1, q40sim::UploadAnswer::Silence);
            whenReady(
                [this] {
                    // Looks for a frame of the name item that is not a request, which means the
                    // save has begun to send; the arrival then comes once the link waits for the
                    // answer.
                    for (const QByteArray& f : sim_.framesFromProgram())
                        if (link::ReadFrameHeader(f).itemId == kStationNameItem
                            && static_cast<std::uint8_t>(f.at(3)) != link::OpRequest)
                            return link::Waiting();
                    return false;
                },
                arrival);
            // The shortcut is pressed in the form, so the save takes the same way as a user's
            // Ctrl+S.
            QTest::keyClick(sheet->formView(), Qt::Key_S, Qt::ControlModifier);
            break;
        }
        }
    }

    // True for the waits of going on-line, false for the fetch and the save. The test uses it
    // twice: to choose how to cancel, and to choose whether the program should end off-line or
    // stay on-line.
    bool cancelOffered() const
    {
        const During d = GetParam().during;
        return d != During::MmcFetch && d != During::OnLineSave;
    }

    // Read before the wait: once the program has closed, its texts are no longer loaded.
    static QStringList textsOf(std::initializer_list<int> numbers)
    {
        QStringList texts;
        for (int n : numbers)
            texts << LoadTitleString(n);
        return texts;
    }

    // Looks for a part of the prompt, since a message may hold more than the text itself. An empty
    // text is skipped because every string contains it, which would make any message count as a
    // failure.
    bool shownAny(const QStringList& texts) const
    {
        for (const QString& prompt : messagePrompts())
            for (const QString& t : texts)
                if (!t.isEmpty() && prompt.contains(t))
                    return true;
        return false;
    }
};

// The arrival runs inside the wait, called from the code that startTheWait set going. It acts as
// the user would and notes what can be seen only at that moment; the checks follow once that code
// has returned.
TEST_P(CloseOrCancelDuringAWait, EndsTheWaitAtOnce)
{
    bool arrived = false;
    bool cancelWasVisible = false;
    bool requestCancelled = false;   // the Cancel reached the request awaited
    QElapsedTimer sinceArrival;
    const auto arrival = [&] {
        arrived = true;
        sinceArrival.start();
        if (GetParam().arrives == Arrives::Close) {
            // The exit question. An on-line save has written the file before it sends, but the
            // send it stopped is still owed: once the wait is over, the save question follows.
            dialogs_.queueMessage(dialogs::MsgResult::Yes);
            if (GetParam().during == During::OnLineSave)
                dialogs_.queueMessage(dialogs::MsgResult::No);
            window()->close();
        } else if (cancelOffered()) {
            QPushButton* cancel = window()->busyBox()->cmdCancel();
            cancelWasVisible = cancel->isVisible() && cancel->isEnabled();
            cancel->click();
        } else {
            CancelWait();   // what the box's Cancel does; the box does not offer it here
        }
        // Read while the wait is still on the stack, when the awaited request can still be asked
        // for; after the return there may be none.
        requestCancelled = CurrentAwaitedRequest() && CurrentAwaitedRequest()->cancelled;
    };
    const QStringList failures = textsOf({kLinkFailedText, kFetchFailedText, kOnLineFailedText});
    startTheWait(arrival);
    ASSERT_TRUE(arrived) << "the wait was not reached";
    // Counts from the arrival, not from the start of the action, so the time taken to reach the
    // wait does not matter.
    const qint64 unwound = sinceArrival.elapsed();
    EXPECT_LT(unwound, kPrompt) << "the code under the wait returned " << unwound << " ms after the arrival";
    EXPECT_FALSE(link::Waiting());
    settle();

    if (GetParam().arrives == Arrives::Close) {
        ASSERT_NE(window(), nullptr) << "the main window must outlive the code that ran on it";
        EXPECT_FALSE(window()->isVisible()) << "the program closed";
        EXPECT_TRUE(window()->programEnded() || !window()->isVisible());
        EXPECT_FALSE(shownAny(failures))
            << "no failure is shown to a user who asked to close: "
            << messagePrompts().join(QStringLiteral(" | ")).toStdString();
        // Both kinds of close must use up exactly what was queued: one answer for the exit
        // question, and for an on-line save a second one for the save question. An answer left
        // over means a question was not asked.
        EXPECT_EQ(dialogs_.pendingAnswers(), 0) << "the questions of a close were asked";
        EXPECT_EQ(link::Socket().state(), link::LinkSocket::StateClosed);
        EXPECT_FALSE(timing::waitsEnded()) << "waits run again once the program has closed";
    } else {
        ASSERT_NE(window(), nullptr);
        EXPECT_TRUE(window()->isVisible());
        EXPECT_TRUE(window()->isEnabled());
        EXPECT_FALSE(CurrentWaitMessage().shown);
        // The two kinds of Cancel end differently. Cancelling while going on-line gives up the
        // whole connection without a failure message; cancelling a fetch or a save ends that one
        // request and keeps the session.
        if (cancelOffered()) {
            EXPECT_TRUE(cancelWasVisible) << "Cancel is offered during this wait";
            EXPECT_FALSE(gOnLine);
            EXPECT_FALSE(shownAny(failures)) << "a user who cancelled is told of no failure: "
                                             << messagePrompts().join(QStringLiteral(" | ")).toStdString();
        } else {
            // The user's Cancel is known to the request it ended.
            EXPECT_TRUE(requestCancelled);
            EXPECT_TRUE(gOnLine) << "a cancelled request leaves the program on-line";
        }
    }
}

// Six waits, each with a close and a cancel, make twelve cases.
INSTANTIATE_TEST_SUITE_P(
    Waits, CloseOrCancelDuringAWait,
    ::testing::Values(WaitCase{"CloseDuringSessionStart", During::SessionStart, Arrives::Close},
                      WaitCase{"CancelDuringSessionStart", During::SessionStart, Arrives::Cancel},
                      WaitCase{"CloseDuringTrickledSessionStart", During::TrickledSessionStart, Arrives::Close},
                      WaitCase{"CancelDuringTrickledSessionStart", During::TrickledSessionStart, Arrives::Cancel},
                      WaitCase{"CloseDuringNestedReloginWait", During::ReloginSessionStart, Arrives::Close},
                      WaitCase{"CancelDuringNestedReloginWait", During::ReloginSessionStart, Arrives::Cancel},
                      WaitCase{"CloseDuringBaseItems", During::BaseItems, Arrives::Close},
                      WaitCase{"CancelDuringBaseItems", During::BaseItems, Arrives::Cancel},
                      WaitCase{"CloseDuringMmcFetch", During::MmcFetch, Arrives::Close},
                      WaitCase{"CancelDuringMmcFetch", During::MmcFetch, Arrives::Cancel},
                      WaitCase{"CloseDuringOnLineSave", During::OnLineSave, Arrives::Close},
                      WaitCase{"CancelDuringOnLineSave", During::OnLineSave, Arrives::Cancel}),
    [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

TEST_F(WaitsWindow, ClosingTheBusyBoxWhileConnectingIsCancel)
{
    sim_.script(254, Reaction::Silence);
    bool closed = false;
    bool cancelled = false;
    // Closing the box by its window must have the same effect as its button: the awaited request
    // is marked as cancelled and the program stays open and off-line.
    whenWaitingFor(254, [&] {
        closed = true;
        window()->busyBox()->close();
        cancelled = CurrentAwaitedRequest() && CurrentAwaitedRequest()->cancelled;
    });
    QElapsedTimer clock;
    clock.start();
    window()->mnuLink(0)->trigger();
    ASSERT_TRUE(closed);
    // This clock starts before the connection is asked for, so the limit also covers the way to
    // the wait, hence the extra second.
    EXPECT_LT(clock.elapsed(), kPrompt + 1000);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(gOnLine);
    EXPECT_FALSE(CurrentWaitMessage().shown);
    EXPECT_TRUE(window()->isVisible());
}

TEST_F(WaitsWindow, TheBusyBoxStaysWhenItOffersNoCancel)
{
    // The message is shown directly, with no request behind it and no Cancel, so closing the box
    // must be refused: it stays visible and no press of Cancel is recorded.
    ShowWaitMessage(QStringLiteral("Saving"), QString());
    window()->busyBox()->close();
    EXPECT_TRUE(CurrentWaitMessage().shown);
    EXPECT_TRUE(window()->busyBox()->isVisible());
    EXPECT_FALSE(CurrentWaitMessage().cancelPressed);
    // The wait message is reached through free functions rather than the window, so it is taken
    // down here and not left showing after the test.
    HideWaitMessage();
}

TEST_F(WaitsWindow, AProgramClosedWithoutAWaitClosesAtOnce)
{
    closeTheProgram();
    EXPECT_FALSE(window()->isVisible());
    // Exactly one message box, the exit question: with nothing changed and nothing under way there
    // is no more to ask or report.
    EXPECT_EQ(dialogs_.prompts(dialogs::PromptKind::MessageBox).size(), 1);
}

} // namespace
} // namespace q40::test
