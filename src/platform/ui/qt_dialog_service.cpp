/*
 * Puts the program's questions on screen with Qt dialogs that run nested event loops on the
 * caller's stack, so each call returns only when its dialog is finished. While AskingSuppressed()
 * holds, nothing is shown and the caller gets the answer of a dismissed dialog. The message boxes
 * that are up are recorded in openBoxes_ as pointers to records on the stack of messageBox;
 * endOpenQuestions marks and closes them from code running inside one of those loops. File
 * requests pass through prepare and chosenFile, which hold what opening and saving have in common.
 */
#include "platform/ui/qt_dialog_service.h"

#include "platform/dialogs/file_filter.h"
#include "platform/ui/vb_color.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>

namespace q40 {

using namespace dialogs;

namespace {

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget* parentWindow() { return QApplication::activeWindow(); }

QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Exclamation: return QMessageBox::Warning;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

struct ButtonSet {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
    QMessageBox::StandardButton escapeButton;
};

// Escape and the close box give the escape button: No for a Yes/No box, and OK where OK is the
// only button. YesNoDefaultNo differs from YesNo only in the button that Enter presses.
ButtonSet qtButtons(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK: return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
    case MsgButtons::OKCancel: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Cancel};
    case MsgButtons::YesNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No};
    case MsgButtons::YesNoCancel:
        return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel};
    case MsgButtons::YesNoDefaultNo: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::No, QMessageBox::No};
    case MsgButtons::RetryCancel:
        return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry, QMessageBox::Cancel};
    }
    // Reached only by a value outside the cases above; the box still needs a button to close it.
    return {QMessageBox::Ok, QMessageBox::Ok, QMessageBox::Ok};
}

// Codes that are not among the listed buttons, including the 0 of a rejected dialog, count as
// Cancel.
MsgResult fromQt(int button)
{
    switch (button) {
    case QMessageBox::Ok: return MsgResult::OK;
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Retry: return MsgResult::Retry;
    default: return MsgResult::Cancel;
    }
}

// A dialog's frame carries its title and a close box only: a window manager adds minimise and
// maximise buttons to every window that does not name its buttons.
void frameAsDialog(QDialog& dialog)
{
    // setWindowFlags replaces the whole set, so the fixed-size hint is carried over from the old
    // flags where the dialog had it.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | (dialog.windowFlags() & Qt::MSWindowsFixedSizeDialogHint));
}

// Sets up the parts that open and save dialogs share.
void prepare(QFileDialog& dialog, const FileDialogRequest& request)
{
    frameAsDialog(dialog);
    dialog.setWindowTitle(request.title);
    const QStringList filters = qtNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1: 2 selects filters[1]. An index outside the list, 0 included,
        // leaves Qt's own choice of filter.
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[request.filterIndex - 1]);
    }
    if (!request.initialDir.isEmpty())
        dialog.setDirectory(request.initialDir);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
}

// The suppression test stands first so that exec() is never reached while it holds. A cancelled
// dialog and an empty selection give the same empty path; otherwise the first selected file is
// returned with the platform's separators.
QString chosenFile(QFileDialog& dialog)
{
    if (AskingSuppressed() || dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace

QStringList qtNameFilters(const QString& vbFilter)
{
    QStringList filters;
    for (const FileFilterEntry& entry : parseFileFilter(vbFilter)) {
        QStringList globs;
        for (const QString& pattern : entry.patterns)
            globs.append(pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
        if (globs.isEmpty())
            globs.append(QStringLiteral("*"));
        // The description often names its patterns already, as in "Text (*.txt)": Qt reads the
        // last parentheses, so ours go last whatever the description holds.
        QString description = entry.description;
        // Drops one closing parenthesised group and the blanks around it: "All files (*.*)" with
        // the pattern *.* becomes "All files" and ends up as "All files (*)". A description that
        // was nothing but such a group is then empty, and the patterns as written take its place.
        description.remove(QRegularExpression(QStringLiteral("\\s*\\([^()]*\\)\\s*$")));
        const QString shown = entry.patterns.join(u' ');
        filters.append((description.isEmpty() ? shown : description) + QStringLiteral(" (") + globs.join(u' ') + u')');
    }
    return filters;
}

MsgResult QtDialogService::messageBox(const QString& prompt, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    const ButtonSet set = qtButtons(buttons);
    // The user asked to close the program while it waited: the code that unwinds asks nothing.
    if (AskingSuppressed())
        return EscapeAnswer(buttons);
    QMessageBox box(qtIcon(icon), title, prompt, set.buttons, parentWindow());
    frameAsDialog(box);
    box.setDefaultButton(set.defaultButton);
    box.setEscapeButton(set.escapeButton);
    // This record lives on the stack and openBoxes_ holds its address, so it must be taken out
    // again before the function returns.
    OpenBox open{&box};
    openBoxes_.push_back(&open);
    const int code = box.exec();
    // Finds nothing to remove when endOpenQuestions has already emptied the list, which is
    // harmless.
    std::erase(openBoxes_, &open);
    // A box ended from outside has no button press behind it, and fromQt would turn its code into
    // Cancel even for a Yes/No question; EscapeAnswer chooses by the button set instead.
    return open.ended ? EscapeAnswer(buttons) : fromQt(code);
}

void QtDialogService::endOpenQuestions()
{
    // Each box's loop ends once the code running under it returns; until then it is hidden.
    for (OpenBox* open : openBoxes_) {
        // Set before the box is closed, because messageBox reads the mark once exec() returns. The
        // exec() calls lie further down the stack and cannot return during this loop, so the
        // records stay valid throughout.
        open->ended = true;
        open->box->done(QDialog::Rejected);
    }
    openBoxes_.clear();
}

// Cancelling and accepting an empty field both come back as empty text, so a caller cannot tell
// them apart by content.
QString QtDialogService::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    if (AskingSuppressed())
        return QString();
    QInputDialog dialog(parentWindow());
    frameAsDialog(dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString QtDialogService::openFile(const FileDialogRequest& request)
{
    QFileDialog dialog(parentWindow());
    prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Without mustExist the user may type the name of a file that is not there yet.
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    return chosenFile(dialog);
}

QString QtDialogService::saveFile(const FileDialogRequest& request)
{
    QFileDialog dialog(parentWindow());
    prepare(dialog, request);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The callers ask their own overwrite question where they want one.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return chosenFile(dialog);
}

// No value means cancelled or suppressed, which keeps it apart from black, whose value is 0. An
// accepted colour comes back as RGB even when startColor named a system colour.
std::optional<qint32> QtDialogService::chooseColor(const QString& title, qint32 startColor)
{
    if (AskingSuppressed())
        return std::nullopt;
    QColorDialog dialog(toQColor(startColor), parentWindow());
    frameAsDialog(dialog);
    dialog.setWindowTitle(title);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

// Only a QDialog yields a result code; a plain window, an object that is not a widget, and a
// suppressed call give 0.
int QtDialogService::showModal(const QString& formName, QObject* form)
{
    if (AskingSuppressed())
        return 0;
    if (auto* dialog = qobject_cast<QDialog*>(form))
        return dialog->exec();
    auto* widget = qobject_cast<QWidget*>(form);
    if (!widget)
        return 0;
    // A plain window: block the others and run until it is hidden or destroyed.
    QPointer<QWidget> guard(widget);
    // Must come before show(): Qt does not apply a changed modality to a window that is already
    // visible.
    widget->setWindowModality(Qt::ApplicationModal);
    widget->show();
    QEventLoop loop;
    // The guard turns null if the form is deleted while its events run, so isVisible() is never
    // called on a dead object. WaitForMoreEvents sleeps between events instead of spinning.
    while (guard && guard->isVisible())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return 0;
}

} // namespace q40
