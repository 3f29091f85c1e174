/*
 * Runs the Qt dialog service against real modal dialogs, and checks its conversions of file
 * filters and colours. A service call blocks until its dialog closes, so a test first queues a
 * zero-delay timer, and the dialog's own event loop then runs it. The timer finds the active modal
 * widget and presses a key or closes it, which lets the blocked call return with the answer under
 * test. The timer has to be queued before the call, or nothing would close the dialog.
 */
#include "platform/ui/qt_dialog_service.h"
#include "platform/ui/vb_color.h"
#include "platform/vb/color.h"

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using namespace q40;
using namespace q40::dialogs;

// Presses a key in the modal dialog that the next statement opens.
void pressInNextDialog(Qt::Key key)
{
    // The timer cannot fire before an event loop runs, and the next one to run is that of the
    // dialog opened after this call. Nothing that processes events may come in between, or the key
    // would find no dialog.
    QTimer::singleShot(0, [key] {
        QWidget* modal = QApplication::activeModalWidget();
        // ASSERT returns from the lambda only, which is enough to avoid using a null widget.
        ASSERT_NE(modal, nullptr);
        // A real key press goes to the widget with the focus. The dialog itself takes it when none
        // of its children has the focus.
        QWidget* target = modal->focusWidget() ? modal->focusWidget() : modal;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers at once and does not take ownership, so the event can live on the
        // stack.
        QApplication::sendEvent(target, &press);
    });
}

TEST(QtDialogService, EnterAndEscapeGiveEachBoxSetsDefaultAndCancelButtons)
{
    struct Case {
        MsgButtons buttons;
        MsgResult onEnter;
        MsgResult onEscape;
    };
    // Escape needs an answer even where the box has no Cancel button: OK for a lone OK, No for
    // Yes/No. YesNoDefaultNo differs from YesNo only in what Enter gives.
    const Case cases[] = {
        {MsgButtons::OK, MsgResult::OK, MsgResult::OK},
        {MsgButtons::OKCancel, MsgResult::OK, MsgResult::Cancel},
        {MsgButtons::YesNo, MsgResult::Yes, MsgResult::No},
        {MsgButtons::YesNoCancel, MsgResult::Yes, MsgResult::Cancel},
        {MsgButtons::YesNoDefaultNo, MsgResult::No, MsgResult::No},
        {MsgButtons::RetryCancel, MsgResult::Retry, MsgResult::Cancel},
    };
    QtDialogService service;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.buttons));
        pressInNextDialog(Qt::Key_Return);
        EXPECT_EQ(service.messageBox(QStringLiteral("?"), QStringLiteral("t"), MsgIcon::Question, c.buttons), c.onEnter);
        pressInNextDialog(Qt::Key_Escape);
        EXPECT_EQ(service.messageBox(QStringLiteral("?"), QStringLiteral("t"), MsgIcon::Question, c.buttons), c.onEscape);
    }
}

// A box ended while a box is asked above it (as the link lost reports itself over the question
// it takes down) is hidden at once, and its caller gets its Escape answer once the box above
// is answered; the box above is shown and answered as usual.
TEST(QtDialogService, EndedQuestionsComeDownAndGiveTheirEscapeAnswer)
{
    QtDialogService service;
    bool endedBoxHidden = false;
    // Starts as Cancel so that the OK expected at the end can only come from the box asked inside
    // the timer.
    MsgResult above = MsgResult::Cancel;
    // This runs inside the event loop of the "save?" question below. The second box is therefore
    // opened while the first call is still on the stack, and that call can return only after this
    // lambda has ended.
    QTimer::singleShot(0, [&] {
        QWidget* question = QApplication::activeModalWidget();
        ASSERT_NE(question, nullptr);
        service.endOpenQuestions();
        // Read before the next box opens, to show that the question goes down at once and not when
        // its caller finally returns.
        endedBoxHidden = !question->isVisible();
        pressInNextDialog(Qt::Key_Return);
        above = service.messageBox(QStringLiteral("lost"), QStringLiteral("t"), MsgIcon::Critical, MsgButtons::OK);
    });
    EXPECT_EQ(service.messageBox(QStringLiteral("save?"), QStringLiteral("t"), MsgIcon::Question, MsgButtons::YesNoCancel),
              MsgResult::Cancel);
    EXPECT_TRUE(endedBoxHidden);
    EXPECT_EQ(above, MsgResult::OK);
    // A question asked after is not ended.
    pressInNextDialog(Qt::Key_Return);
    // Yes is the Enter answer, while an ended box would give Cancel, so the result tells the two
    // apart.
    EXPECT_EQ(service.messageBox(QStringLiteral("?"), QStringLiteral("t"), MsgIcon::Question, MsgButtons::YesNoCancel),
              MsgResult::Yes);
}

TEST(QtDialogService, InputBoxCancelGivesTheEmptyText)
{
    QtDialogService service;
    pressInNextDialog(Qt::Key_Escape);
    // Escape must drop the preset, while Enter below returns it unchanged. The comparison treats a
    // null and an empty QString as equal.
    EXPECT_EQ(service.inputBox(QStringLiteral("Value"), QStringLiteral("t"), QStringLiteral("preset")), QString());
    pressInNextDialog(Qt::Key_Return);
    EXPECT_EQ(service.inputBox(QStringLiteral("Value"), QStringLiteral("t"), QStringLiteral("preset")),
              QStringLiteral("preset"));
}

TEST(QtDialogService, ShowModalReturnsTheDialogsResult)
{
    QtDialogService service;
    QDialog dialog;
    // The result code given to done() has to come through showModal unchanged.
    QTimer::singleShot(0, &dialog, [&] { dialog.done(7); });
    EXPECT_EQ(service.showModal(QStringLiteral("frmDisplay"), &dialog), 7);

    // A plain QWidget has no result code. Hiding it ends the wait, and the answer is 0.
    QWidget window;
    QTimer::singleShot(0, &window, [&] { window.hide(); });
    EXPECT_EQ(service.showModal(QStringLiteral("frmAbout"), &window), 0);
    EXPECT_FALSE(window.isVisible());
}

TEST(QtNameFilters, PutThePatternsWhereQtLooksForThem)
{
    // The input is a list of description and pattern pairs split by bars, while Qt reads the
    // patterns from the brackets at the end of each entry. A pattern already in the description is
    // replaced rather than repeated, "*.*" becomes "*", semicolons become spaces, and the bar at
    // the end adds no entry.
    const QStringList filters =
        qtNameFilters(QStringLiteral("All Files (*.*)|*.*|Configuration(*.QVM)|*.QVM|Programs|*.PGM;*.ZPG|"));
    EXPECT_EQ(filters, (QStringList{QStringLiteral("All Files (*)"), QStringLiteral("Configuration (*.QVM)"),
                                    QStringLiteral("Programs (*.PGM *.ZPG)")}));
}

TEST(VbColor, OwnColoursAreBgrAndSystemColoursComeFromThePalette)
{
    // Each role gets a different colour, so a mix-up of two roles shows.
    QPalette palette;
    palette.setColor(QPalette::Active, QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Active, QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Active, QPalette::Button, QColor(7, 8, 9));
    palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(10, 11, 12));

    // Red sits in the lowest byte and blue in the third: 0x0000FF is pure red, 0xFF0000 pure blue.
    EXPECT_EQ(toQColor(0x0000FF, palette), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(0xFF0000, palette), QColor(0, 0, 255));
    EXPECT_EQ(toQColor(0, palette), QColor(0, 0, 0)) << "a deleted colour setting shows black";
    // A system colour has the top bit set and its index in the low byte, which makes the number
    // negative: -2147483643 is 0x80000005 and must give the palette's Base colour.
    EXPECT_EQ(toQColor(-2147483643, palette), QColor(1, 2, 3));
    EXPECT_EQ(toQColor(-2147483640, palette), QColor(4, 5, 6));
    EXPECT_EQ(toQColor(-2147483633, palette), QColor(7, 8, 9));
    EXPECT_EQ(toQColor(-2147483630, palette), QColor(10, 11, 12));
    EXPECT_EQ(SystemColor::ButtonFace, -2147483633);
    // The reverse direction: red 0x12 lands in the lowest byte and blue 0x56 in the highest, hence
    // 0x563412.
    EXPECT_EQ(fromQColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}

// Each dialog names the buttons of its frame: a title and a close box, never minimise or
// maximise, which a window manager adds to a window that does not name them.
TEST(QtDialogService, DialogsCarryNoMinimiseOrMaximiseButtons)
{
    QtDialogService service;
    QStringList seen;
    const auto inspectAndClose = [&seen](const char* which) {
        // The name is captured by value because the timer runs after inspectAndClose has returned.
        // The list is captured by reference and lives until the end of the test.
        QTimer::singleShot(0, [&seen, which] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr) << which;
            const Qt::WindowFlags flags = modal->windowFlags();
            EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << which;
            EXPECT_TRUE(flags & Qt::WindowTitleHint) << which;
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << which;
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << which;
            seen << QLatin1String(which);
            // Closes the dialog, without which the service call would not return.
            qobject_cast<QDialog*>(modal)->reject();
        });
    };
    inspectAndClose("message box");
    service.messageBox(QStringLiteral("?"), QStringLiteral("t"), MsgIcon::Question, MsgButtons::YesNo);
    inspectAndClose("input box");
    service.inputBox(QStringLiteral("?"), QStringLiteral("t"), QString());
    FileDialogRequest request;
    request.title = QStringLiteral("New");
    inspectAndClose("save dialog");
    service.saveFile(request);
    inspectAndClose("open dialog");
    service.openFile(request);
    // The names are added inside the timers, so this also proves that each of the four dialogs was
    // really inspected, in this order.
    EXPECT_EQ(seen, (QStringList{"message box", "input box", "save dialog", "open dialog"}));
}

} // namespace
