#pragma once
#include "platform/dialogs/dialog_service.h"

#include <QList>
#include <QQueue>
#include <functional>

namespace q40::dialogs {

enum class PromptKind { MessageBox,
                        InputBox,
                        OpenFile,
                        SaveFile,
                        Color,
                        Modal };

// One question as it was asked, with the answer it got.
struct Prompt {
    PromptKind kind = PromptKind::MessageBox;
    QString prompt;        // message or input prompt
    QString title;         // box or dialog title
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::OK;
    QString defaultText;   // input box
    FileDialogRequest file;
    qint32 startColor = 0;
    QString formName;      // modal window
    bool answeredByDefault = false;  // nothing was queued for it
    bool suppressed = false;         // asked while the program closed: answered without showing
    bool ended = false;              // message box taken down unanswered (endOpenQuestions)
    int boxesBeneath = 0;            // message boxes still up under this question when it was asked
};

// A dialog service for tests: answers come from one queue per kind of question, and every
// question is recorded. A question with nothing queued gets its default answer and is recorded
// as such:
//  - message box: the box's default button (OK; Yes; No for YesNoDefaultNo), except Cancel for
//    Retry/Cancel so that an unscripted retry loop ends;
//  - input box: its default text, as if Enter were pressed;
//  - file and colour dialogs: cancelled (empty text, no colour);
//  - modal window: not run, result 0.
// While asking is suppressed (AskingSuppressed) a question is recorded as `suppressed`, takes
// nothing from the queues and gets the answer the Qt service gives then.
class ScriptedDialogs : public DialogService {
public:
    using ModalHandler = std::function<int(QObject* form)>;

    void queueMessage(MsgResult answer);
    // The next message box stays up while `whileUp` runs (as events run under a shown box),
    // then gets `answer`, unless it was ended meanwhile.
    void queueMessage(MsgResult answer, std::function<void()> whileUp);
    void queueInput(const QString& text);      // the empty text stands for Cancel
    void queueOpenFile(const QString& path);   // the empty text stands for Cancel
    void queueSaveFile(const QString& path);
    void queueColor(std::optional<qint32> color);
    // Runs in place of the window's own event loop: it may drive the form and returns its result.
    void queueModal(ModalHandler handler);

    const QList<Prompt>& prompts() const { return m_prompts; }
    QList<Prompt> prompts(PromptKind kind) const;
    // True when a message box with this prompt and title was shown.
    bool shownMessage(const QString& prompt, const QString& title) const;
    int answeredByDefaultCount() const;
    int pendingAnswers() const;
    void clear();

    MsgResult messageBox(const QString& prompt, const QString& title, MsgIcon icon, MsgButtons buttons) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    QString openFile(const FileDialogRequest& request) override;
    QString saveFile(const FileDialogRequest& request) override;
    std::optional<qint32> chooseColor(const QString& title, qint32 startColor) override;
    int showModal(const QString& formName, QObject* form) override;
    void endOpenQuestions() override;

    static MsgResult defaultAnswer(MsgButtons buttons);

private:
    struct QueuedMessage {
        MsgResult answer;
        std::function<void()> whileUp;
    };
    Prompt& record(Prompt prompt);

    QList<Prompt> m_prompts;
    QList<qsizetype> m_openBoxes;   // the prompts of the message boxes up, innermost last
    QQueue<QueuedMessage> m_messages;
    QQueue<QString> m_inputs;
    QQueue<QString> m_openFiles;
    QQueue<QString> m_saveFiles;
    QQueue<std::optional<qint32>> m_colors;
    QQueue<ModalHandler> m_modals;
};

} // namespace q40::dialogs
