/*
 * Checks the scripted dialog service, which answers questions from queues instead of showing
 * windows and records what was asked. A test queues answers by kind of question, installs the
 * script with ScopedDialogs so that dialogs() returns it, asks, and then reads the recorded
 * prompts and counters. A question with no queued answer gets a fixed default and is counted as
 * such. The last test covers the parser that splits file filter text into entries.
 */
#include "platform/dialogs/dialog_service.h"
#include "platform/dialogs/file_filter.h"
#include "platform/dialogs/scripted_dialogs.h"

#include <QObject>
#include <gtest/gtest.h>

namespace {

using namespace q40::dialogs;

TEST(ScriptedDialogs, AnswersFromTheQueueOfEachKindAndRecordsEveryQuestion)
{
    ScriptedDialogs script;
    // The message answer is queued before the input answer, but below the input box is asked
    // first. That works only because each kind of question has its own queue.
    script.queueMessage(MsgResult::No);
    script.queueInput(QStringLiteral("12345"));
    script.queueOpenFile(QStringLiteral("/tmp/a.QVM"));
    script.queueColor(0x0000FF);

    ScopedDialogs installed(script);
    EXPECT_EQ(dialogs().inputBox(QStringLiteral("Number?"), QStringLiteral("Title"), QString()), QStringLiteral("12345"));
    EXPECT_EQ(dialogs().messageBox(QStringLiteral("Text 115"), QStringLiteral("Text 112"), MsgIcon::Information,
                                   MsgButtons::YesNo),
              MsgResult::No);
    FileDialogRequest request;
    request.title = QStringLiteral("Open");
    request.filter = QStringLiteral("All (*.*)|*.*|Files(*.QVM)|*.QVM|");
    request.filterIndex = 2;
    EXPECT_EQ(dialogs().openFile(request), QStringLiteral("/tmp/a.QVM"));
    EXPECT_EQ(dialogs().chooseColor(QStringLiteral("Colour"), 0), std::optional<qint32>(0x0000FF));

    // ASSERT stops the test here on a wrong count, because constFirst() below must not be called
    // on an empty list.
    ASSERT_EQ(script.prompts().size(), 4);
    EXPECT_TRUE(script.shownMessage(QStringLiteral("Text 115"), QStringLiteral("Text 112")));
    const Prompt box = script.prompts(PromptKind::MessageBox).constFirst();
    EXPECT_EQ(box.icon, MsgIcon::Information);
    EXPECT_EQ(box.buttons, MsgButtons::YesNo);
    EXPECT_EQ(script.prompts(PromptKind::OpenFile).constFirst().file.filterIndex, 2);
    // No default used and nothing pending together show that the four answers came from the queues
    // and that each was used up.
    EXPECT_EQ(script.answeredByDefaultCount(), 0);
    EXPECT_EQ(script.pendingAnswers(), 0);
}

TEST(ScriptedDialogs, UnscriptedQuestionsGetTheDocumentedDefaults)
{
    struct Case {
        MsgButtons buttons;
        MsgResult answer;
    };
    // The default is mostly the affirmative answer. The exceptions are YesNoDefaultNo, which gives
    // No, and RetryCancel, which gives Cancel: a default Retry would keep a caller that retries in
    // an endless loop.
    const Case boxes[] = {
        {MsgButtons::OK, MsgResult::OK},
        {MsgButtons::OKCancel, MsgResult::OK},
        {MsgButtons::YesNo, MsgResult::Yes},
        {MsgButtons::YesNoCancel, MsgResult::Yes},
        {MsgButtons::YesNoDefaultNo, MsgResult::No},
        {MsgButtons::RetryCancel, MsgResult::Cancel},
    };
    ScriptedDialogs script;
    for (const Case& c : boxes)
        EXPECT_EQ(script.messageBox(QStringLiteral("?"), QString(), MsgIcon::Question, c.buttons), c.answer);
    // An unscripted input box is accepted as it stands and so returns its preset, whereas
    // unscripted file and colour questions count as cancelled.
    EXPECT_EQ(script.inputBox(QStringLiteral("?"), QString(), QStringLiteral("preset")), QStringLiteral("preset"));
    EXPECT_EQ(script.openFile({}), QString());
    EXPECT_EQ(script.saveFile({}), QString());
    EXPECT_EQ(script.chooseColor(QString(), 5), std::nullopt);
    QObject form;
    EXPECT_EQ(script.showModal(QStringLiteral("frmPW"), &form), 0);
    // Six message boxes plus the input, open, save, colour and modal questions make 11 defaults.
    EXPECT_EQ(script.answeredByDefaultCount(), int(std::size(boxes)) + 5);
}

TEST(ScriptedDialogs, QueuedCancelsAreEmptyAnswers)
{
    ScriptedDialogs script;
    // An empty answer in the queue is still an answer: it must win over the preset instead of
    // being taken for a missing one.
    script.queueInput(QString());
    script.queueSaveFile(QString());
    script.queueColor(std::nullopt);
    EXPECT_EQ(script.inputBox(QStringLiteral("?"), QString(), QStringLiteral("preset")), QString());
    EXPECT_EQ(script.saveFile({}), QString());
    EXPECT_EQ(script.chooseColor(QString(), 5), std::nullopt);
    // For the save and colour questions a queued cancel looks the same as the default, so only
    // this count shows that the queue was used.
    EXPECT_EQ(script.answeredByDefaultCount(), 0);
}

TEST(ScriptedDialogs, AModalHandlerDrivesTheFormAndItsNestedQuestionsAreRecordedInOrder)
{
    ScriptedDialogs script;
    // The handler below asks through dialogs(), so the script must be installed for the nested
    // question to reach it.
    ScopedDialogs installed(script);
    QObject form;
    form.setObjectName(QStringLiteral("frmPW"));
    script.queueMessage(MsgResult::OK);
    // The handler takes the place of the user: showModal runs it with the form and returns its
    // result. The message box it opens uses up the OK queued above.
    script.queueModal([](QObject* shown) {
        EXPECT_EQ(shown->objectName(), QStringLiteral("frmPW"));
        dialogs().messageBox(QStringLiteral("Wrong passcode"), QStringLiteral("Passcode"), MsgIcon::Critical);
        return 1;
    });
    EXPECT_EQ(dialogs().showModal(QStringLiteral("frmPW"), &form), 1);
    ASSERT_EQ(script.prompts().size(), 2);
    // The modal prompt is recorded before its handler runs, so it comes first and the nested
    // question second.
    EXPECT_EQ(script.prompts()[0].kind, PromptKind::Modal);
    EXPECT_EQ(script.prompts()[0].formName, QStringLiteral("frmPW"));
    EXPECT_EQ(script.prompts()[1].prompt, QStringLiteral("Wrong passcode"));
}

TEST(ScriptedDialogs, ScopedInstallPutsThePreviousServiceBack)
{
    ScriptedDialogs outer;
    ScriptedDialogs inner;
    ScopedDialogs a(outer);
    {
        // Scopes nest like a stack: the end of this block must bring back the outer script, not
        // the service that was there before both.
        ScopedDialogs b(inner);
        EXPECT_EQ(&dialogs(), &inner);
    }
    EXPECT_EQ(&dialogs(), &outer);
}

TEST(FileFilter, SplitsDescriptionPatternPairs)
{
    // The patterns come from the part after the bar, not from the brackets: the description says
    // "*.pgm" but the entry holds "*.PGM". Blanks around a description are removed, as in "
    // Program files".
    const QList<FileFilterEntry> entries =
        parseFileFilter(QStringLiteral("All Files (*.*)|*.*| Program files(*.pgm;*.zpg)|*.PGM;*.ZPG|"));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].description, QStringLiteral("All Files (*.*)"));
    EXPECT_EQ(entries[0].patterns, QStringList{QStringLiteral("*.*")});
    EXPECT_EQ(entries[1].description, QStringLiteral("Program files(*.pgm;*.zpg)"));
    EXPECT_EQ(entries[1].patterns, (QStringList{QStringLiteral("*.PGM"), QStringLiteral("*.ZPG")}));
    EXPECT_TRUE(parseFileFilter(QString()).isEmpty());
    // A description without a pattern after it forms no pair and is dropped.
    EXPECT_EQ(parseFileFilter(QStringLiteral("Text|*.txt|dangling")).size(), 1);
}

} // namespace
