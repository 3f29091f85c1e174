/*
 * Stands in for a user: each question is recorded as a Prompt and answered at once from a queue
 * for its kind, filled beforehand. While asking is suppressed, the answer is the one for a
 * dismissed dialog and the queues stay untouched. With an empty queue a default is given and the
 * prompt is marked so. Message boxes and modal windows can also run a queued callback, which may
 * ask further questions; prompts are therefore tracked by their place in the list while it runs.
 */
#include "platform/dialogs/scripted_dialogs.h"

namespace q40::dialogs {

namespace {

// Takes the next queued answer, or marks the prompt as answered by default.
template <typename T>
std::optional<T> next(QQueue<T>& queue, Prompt& prompt)
{
    if (queue.isEmpty()) {
        // The mark must land on the entry in the record, so callers pass the reference that record
        // returned, not their own copy.
        prompt.answeredByDefault = true;
        return std::nullopt;
    }
    return queue.dequeue();
}

} // namespace

void ScriptedDialogs::queueMessage(MsgResult answer) { m_messages.enqueue({answer, {}}); }
void ScriptedDialogs::queueMessage(MsgResult answer, std::function<void()> whileUp)
{
    m_messages.enqueue({answer, std::move(whileUp)});
}
void ScriptedDialogs::queueInput(const QString& text) { m_inputs.enqueue(text); }
void ScriptedDialogs::queueOpenFile(const QString& path) { m_openFiles.enqueue(path); }
void ScriptedDialogs::queueSaveFile(const QString& path) { m_saveFiles.enqueue(path); }
// An empty optional queues a Cancel, which differs from queuing nothing.
void ScriptedDialogs::queueColor(std::optional<qint32> color) { m_colors.enqueue(color); }
void ScriptedDialogs::queueModal(ModalHandler handler) { m_modals.enqueue(std::move(handler)); }

QList<Prompt> ScriptedDialogs::prompts(PromptKind kind) const
{
    QList<Prompt> out;
    for (const Prompt& p : m_prompts)
        if (p.kind == kind)
            out.append(p);
    return out;
}

bool ScriptedDialogs::shownMessage(const QString& prompt, const QString& title) const
{
    for (const Prompt& p : m_prompts)
        if (p.kind == PromptKind::MessageBox && p.prompt == prompt && p.title == title)
            return true;
    return false;
}

int ScriptedDialogs::answeredByDefaultCount() const
{
    int count = 0;
    for (const Prompt& p : m_prompts)
        count += p.answeredByDefault ? 1 : 0;
    return count;
}

int ScriptedDialogs::pendingAnswers() const
{
    // Suppressed questions take no answer, so what was queued for them still counts here.
    return int(m_messages.size() + m_inputs.size() + m_openFiles.size() + m_saveFiles.size() + m_colors.size() + m_modals.size());
}

void ScriptedDialogs::clear()
{
    m_prompts.clear();
    // The open boxes are indexes into the prompt list and must go with it, or endOpenQuestions
    // would reach past its end.
    m_openBoxes.clear();
    m_messages.clear();
    m_inputs.clear();
    m_openFiles.clear();
    m_saveFiles.clear();
    m_colors.clear();
    m_modals.clear();
}

// Unlike EscapeAnswer, this mostly agrees: OKCancel gives OK here and Cancel there, YesNo gives
// Yes here and No there.
MsgResult ScriptedDialogs::defaultAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::OK:
    case MsgButtons::OKCancel:
        return MsgResult::OK;
    case MsgButtons::YesNo:
    case MsgButtons::YesNoCancel:
        return MsgResult::Yes;
    case MsgButtons::YesNoDefaultNo:
        return MsgResult::No;
    case MsgButtons::RetryCancel:
        return MsgResult::Cancel;
    }
    return MsgResult::OK;
}

// The reference holds only until the next prompt is appended, which may move the list's storage.
Prompt& ScriptedDialogs::record(Prompt prompt)
{
    m_prompts.append(std::move(prompt));
    return m_prompts.last();
}

MsgResult ScriptedDialogs::messageBox(const QString& prompt, const QString& title, MsgIcon icon, MsgButtons buttons)
{
    Prompt p;
    p.kind = PromptKind::MessageBox;
    p.prompt = prompt;
    p.title = title;
    p.icon = icon;
    p.buttons = buttons;
    p.suppressed = AskingSuppressed();
    // Taken before this box is added, so it counts only the others. Only boxes whose callback is
    // running are in that list.
    p.boxesBeneath = int(m_openBoxes.size());
    Prompt& recorded = record(p);
    if (recorded.suppressed)
        return EscapeAnswer(buttons);
    const std::optional<QueuedMessage> queued = next(m_messages, recorded);
    if (!queued)
        return defaultAnswer(buttons);
    if (queued->whileUp) {
        // The list may grow while the box is up: the prompt is found again by its place.
        const qsizetype index = m_prompts.size() - 1;
        m_openBoxes.append(index);
        queued->whileUp();
        m_openBoxes.removeAll(index);
        // The callback may have called clear, leaving the index past the end, hence the size test.
        // If endOpenQuestions ran meanwhile, the Escape answer replaces the queued one.
        if (index < m_prompts.size() && m_prompts[index].ended)
            return EscapeAnswer(buttons);
    }
    return queued->answer;
}

// Only marks the boxes; each messageBox call sees its mark once its callback returns. With two
// nested boxes up, both end. The list is emptied at once, so a box asked afterwards within the
// same callback counts none beneath it and is answered as usual.
void ScriptedDialogs::endOpenQuestions()
{
    for (const qsizetype index : m_openBoxes)
        m_prompts[index].ended = true;
    m_openBoxes.clear();
}

QString ScriptedDialogs::inputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    Prompt p;
    p.kind = PromptKind::InputBox;
    p.prompt = prompt;
    p.title = title;
    p.defaultText = defaultText;
    p.suppressed = AskingSuppressed();
    Prompt& recorded = record(p);
    if (recorded.suppressed)
        return QString();
    // An empty queue acts like accepting the preset text, whereas suppression above gives the
    // empty text of a Cancel.
    return next(m_inputs, recorded).value_or(defaultText);
}

QString ScriptedDialogs::openFile(const FileDialogRequest& request)
{
    Prompt p;
    p.kind = PromptKind::OpenFile;
    p.title = request.title;
    p.file = request;
    p.suppressed = AskingSuppressed();
    Prompt& recorded = record(p);
    if (recorded.suppressed)
        return QString();
    // With nothing queued the result is the same empty path as a Cancel; only answeredByDefault
    // tells them apart.
    return next(m_openFiles, recorded).value_or(QString());
}

QString ScriptedDialogs::saveFile(const FileDialogRequest& request)
{
    Prompt p;
    p.kind = PromptKind::SaveFile;
    p.title = request.title;
    p.file = request;
    p.suppressed = AskingSuppressed();
    Prompt& recorded = record(p);
    if (recorded.suppressed)
        return QString();
    return next(m_saveFiles, recorded).value_or(QString());
}

std::optional<qint32> ScriptedDialogs::chooseColor(const QString& title, qint32 startColor)
{
    Prompt p;
    p.kind = PromptKind::Color;
    p.title = title;
    p.startColor = startColor;
    p.suppressed = AskingSuppressed();
    Prompt& recorded = record(p);
    if (recorded.suppressed)
        return std::nullopt;
    // Two optionals are nested here: the outer is empty when nothing was queued, the inner when a
    // Cancel was. Both come out as no colour.
    return next(m_colors, recorded).value_or(std::nullopt);
}

int ScriptedDialogs::showModal(const QString& formName, QObject* form)
{
    Prompt p;
    p.kind = PromptKind::Modal;
    p.formName = formName;
    p.suppressed = AskingSuppressed();
    record(p);
    if (p.suppressed)
        return 0;
    // Not a reference: the handler may ask further questions, which grow the record.
    const qsizetype index = m_prompts.size() - 1;
    if (m_modals.isEmpty()) {
        m_prompts[index].answeredByDefault = true;
        return 0;
    }
    // Taken off the queue before it runs, so a window opened by the handler gets the next one. An
    // empty handler gives 0 but does not count as a default answer.
    const ModalHandler handler = m_modals.dequeue();
    return handler ? handler(form) : 0;
}

} // namespace q40::dialogs
