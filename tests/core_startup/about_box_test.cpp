/*
 * Checks the about box in two ways. The first test runs a start for several stored languages and
 * looks at the form from inside the queued modal handler while ShowAboutBox is running. The second
 * builds the form directly and sends it key events, to see which of them close it.
 */
#include "startup_fixture.h"

#include "core/ui/frm_about.h"

#include <QKeyEvent>
#include <QLabel>

namespace q40::test {
namespace {

// Sends both halves of a key stroke, so it does not matter which of them the form reacts to.
// sendEvent delivers at once, so the caller can check the visibility straight afterwards.
void press(QWidget& target, int key)
{
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &up);
}

struct AboutCase {
    const char* useLang;
    const char* caption;
    const char* disclaimerStart;
    const char* versionCaption;
};

TEST_F(StartupTest, TheAboutBoxShowsItsTextsAndTheVersionLineOfTheSplash)
{
    const AboutCase cases[] = {
        {"0", "About Dalvora Administrator", "This program is protected", "Version"},
        {"2", "Über Dalvora Administrator", "Dieses Programm ist", "Version"},
        {"7", "Informazioni su Dalvora Amministratore", "Questo programma è", "Versione"},
        {"1", "Dalvora 관리자 정보", "이 프로그램은", "버전"},
        {"13", "О программе «Администратор Dalvora»", "Эта программа", "Версия"},
    };
    for (const AboutCase& c : cases) {
        SCOPED_TRACE(c.useLang);
        store(QStringLiteral("USE_LANG"), QLatin1String(c.useLang));
        ASSERT_TRUE(startWithoutWindow());
        dialogs.clear();
        bool inspected = false;
        dialogs.queueModal([&](QObject* form) {
            auto* box = qobject_cast<frmAbout*>(form);
            // With another form the handler leaves inspected false, and the check after
            // ShowAboutBox fails instead of passing unseen.
            if (!box)
                return 0;
            inspected = true;
            EXPECT_EQ(box->windowTitle(), QString::fromUtf8(c.caption));
            EXPECT_TRUE(box->lblDisclaimer()->text().startsWith(QString::fromUtf8(c.disclaimerStart)))
                << box->lblDisclaimer()->text().toStdString();
            EXPECT_EQ(box->Label1()->text(), QString::fromUtf8(c.versionCaption));
            // The version line is the same in all five languages; just the caption beside it is
            // translated.
            EXPECT_EQ(box->lblVersion()->text(), QStringLiteral("V4.11 2007.08.10"));
            return 0;
        });

        ShowAboutBox();

        EXPECT_TRUE(inspected);
        ASSERT_EQ(dialogs.prompts(dialogs::PromptKind::Modal).size(), 1);
        EXPECT_EQ(dialogs.prompts(dialogs::PromptKind::Modal).first().formName, QStringLiteral("frmAbout"));
        // The next pass makes a full start of its own, so both databases and the instance lock are
        // given up first.
        gDbLink.reset();
        gDbSheetInfo.reset();
        instance.release();
    }
}

TEST_F(StartupTest, EscClosesTheAboutBoxAndOtherKeysDoNothing)
{
    ASSERT_TRUE(startWithoutWindow());
    frmAbout box;
    box.Form_Load();
    box.show();
    // Return, Enter and Space often trigger a button in a dialog; here they must leave the box
    // open.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_A), int(Qt::Key_Space), int(Qt::Key_F1)}) {
        press(box, key);
        EXPECT_TRUE(box.isVisible()) << "key " << key;
    }
    press(box, Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
}

} // namespace
} // namespace q40::test
