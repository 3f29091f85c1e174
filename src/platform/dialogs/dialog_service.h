#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

class QObject;

// Every question the program asks the user goes through this service: message and input boxes,
// the file and colour dialogs, and the program's own modal windows. The Qt implementation shows
// them; tests install a scripted one that answers from a queue and records what was asked.
namespace q40::dialogs {

enum class MsgIcon { None,
                     Information,
                     Question,
                     Critical,
                     Exclamation };

enum class MsgButtons {
    OK,
    OKCancel,
    YesNo,
    YesNoCancel,
    YesNoDefaultNo,  // Yes and No with No as the default button
    RetryCancel,
};

enum class MsgResult { OK,
                       Cancel,
                       Yes,
                       No,
                       Retry };

struct FileDialogRequest {
    QString title;
    // Pairs of description and pattern, all separated by "|": "All (*.*)|*.*|Files (*.QVM)|*.QVM|".
    // A pattern may hold several globs separated by ";".
    QString filter;
    int filterIndex = 1;   // 1-based: the pair preselected
    QString initialDir;
    QString fileName;      // preset name, usually empty
    bool mustExist = true; // Open only: the chosen file must exist
};

class DialogService {
public:
    virtual ~DialogService() = default;

    virtual MsgResult messageBox(const QString& prompt, const QString& title, MsgIcon icon,
                                 MsgButtons buttons = MsgButtons::OK) = 0;
    // The text typed; Cancel gives the empty text.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText = QString()) = 0;
    // The full path chosen; Cancel gives the empty text. Save asks no overwrite question.
    virtual QString openFile(const FileDialogRequest& request) = 0;
    virtual QString saveFile(const FileDialogRequest& request) = 0;
    // The colour chosen, as a colour value (0x00BBGGRR); nothing on Cancel.
    virtual std::optional<qint32> chooseColor(const QString& title, qint32 startColor) = 0;
    // Shows one of the program's own windows modally and returns when it closes, with its result
    // code (QDialog's result for a dialog, 0 otherwise). `formName` names the window for tests.
    virtual int showModal(const QString& formName, QObject* form) = 0;
    // What the message boxes now up ask about is going away (the link was lost and the sheets
    // close): each box comes down, and the code that asked gets the box's Escape answer once
    // it has the control back. A box asked after this call is shown as usual.
    virtual void endOpenQuestions() {}
};

// While the program closes during a wait, the code under the wait unwinds without asking the
// user anything: every service then answers at once, with the answer of the box's Escape (No,
// Cancel, or OK for a box that has only OK), an empty text, no colour, and 0 for a window.
bool AskingSuppressed();
MsgResult EscapeAnswer(MsgButtons buttons);

// The service in use. Until one is set this is a service that answers every question with the
// scripted defaults (see ScriptedDialogs), so that code run without a window never blocks.
DialogService& dialogs();
// Installs a service (not owned; it must outlive its use). nullptr puts the default back.
void setDialogs(DialogService* service);

// Installs a service for the life of this object and puts the previous one back after.
class ScopedDialogs {
public:
    explicit ScopedDialogs(DialogService& service);
    ~ScopedDialogs();
    ScopedDialogs(const ScopedDialogs&) = delete;
    ScopedDialogs& operator=(const ScopedDialogs&) = delete;

private:
    DialogService* m_previous;
};

} // namespace q40::dialogs
