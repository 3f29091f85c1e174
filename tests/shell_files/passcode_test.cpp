/*
 * Covers the passcode dialog as reached through File > Open: counting of wrong entries, comparison
 * of the typed text, cancelling, and what follows a correct entry in user mode and in an upload.
 * The fixture creates one locked file and leaves it closed; tests queue the file name and the
 * entries, run the open command, and judge the outcome by recorded messages and by globals. Those
 * that set gOnLine put it back to false at their end, because the fixture shown here has no
 * TearDown of its own.
 */
#include "files_fixture.h"
#include "shell/new_file.h"
#include "transfer/transfer_windows.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QCoreApplication>
#include <QKeyEvent>

namespace q40::test {
namespace {

// The passcode dialog after File > Open of a file whose passcode is "1234".
class Passcode : public FilesFixture {
protected:
    void SetUp() override
    {
        FilesFixture::SetUp();
        header::FileHeader h;
        h.country = QStringLiteral("Argentina");
        h.passcode = QStringLiteral("1234");
        m_file = path(QStringLiteral("locked.QVM"));
        ASSERT_TRUE(CreateConfigurationFile(m_file, h));
        // The file must not be the open configuration already, or fileOpen() could be true without
        // any passcode.
        gDbConfig.reset();
    }
    // Queues the file name and then the entries, in the order the program asks for them. The
    // optional callback receives the dialog, which lets a test read its result or press Cancel;
    // with no entries it is the callback alone that ends the dialog.
    void openWith(const QStringList& entries, std::function<void(frmPW&)> after = {})
    {
        m_dialogs.queueOpenFile(m_file);
        queuePasscodes(entries, std::move(after));
        FileNewOrOpen(1);
    }
    bool fileOpen() const
    {
        return gDbConfig && QFileInfo(gDbConfig->path()).absoluteFilePath() == QFileInfo(m_file).absoluteFilePath();
    }
    QString m_file;
};

// The passcode dialogs are small: their width is the title's, which must show whole with the
// title bar's icon and buttons beside it.
TEST_F(Passcode, EachPasscodeDialogIsWideEnoughForItsTitle)
{
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics title(titleFont);
    // Pixels allowed for the title bar's other parts, on top of the measured title. The title is
    // measured in bold, the wider case.
    constexpr int kIconAndButtons = 90;
    for (const bool onLine : {false, true}) {
        // Set before the dialog is constructed, since its title depends on it: text 380 on-line,
        // 381 off-line.
        gOnLine = onLine;
        frmPW dialog;
        dialog.adjustSize();
        EXPECT_EQ(dialog.windowTitle(), text(onLine ? 380 : 381));
        EXPECT_GE(dialog.width(), title.horizontalAdvance(dialog.windowTitle()) + kIconAndButtons) << onLine;
    }
    gOnLine = false;
    frmNewPW fresh;
    fresh.adjustSize();
    EXPECT_GE(fresh.width(), title.horizontalAdvance(fresh.windowTitle()) + kIconAndButtons);
}

TEST_F(Passcode, TwoWrongEntriesThenTheRightOneOpenTheFile)
{
    openWith({QStringLiteral("0000"), QStringLiteral("4321"), QStringLiteral("1234")});
    EXPECT_EQ(countMessages(text(2226), text(2024)), 2);
    EXPECT_EQ(m_programEnds, 0);
    EXPECT_EQ(programState(), 2);
    EXPECT_TRUE(fileOpen());
    EXPECT_GT(leafCount(), 200);
    // One element for each port number from 0 to gPortMax, so that a port number can be used
    // directly as the index.
    EXPECT_EQ(gPortTenant.size(), gPortMax + 1);
}

TEST_F(Passcode, TheThirdWrongEntryEndsTheProgram)
{
    // The reference database is closed on the way out: the texts are read before.
    const QString wrong = text(2226), passcodeTitle = text(2024), ending = text(2203), endingTitle = text(2201);
    // Neither Accepted (1) nor Rejected (0), so the check below also proves that the callback ran.
    int result = -1;
    openWith({QStringLiteral("0000"), QStringLiteral("1111"), QStringLiteral("2222")},
             [&](frmPW& dialog) { result = dialog.result(); });
    // Two and not three: the third wrong entry brings the ending message in place of the usual
    // one.
    EXPECT_EQ(countMessages(wrong, passcodeTitle), 2);
    EXPECT_EQ(lastMessage().prompt, ending);
    EXPECT_EQ(lastMessage().title, endingTitle);
    EXPECT_FALSE(gDbSheetInfo);
    EXPECT_EQ(lastMessage().icon, MsgIcon::Critical);
    EXPECT_EQ(m_programEnds, 1);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(gDbConfig);
    EXPECT_NE(programState(), 2);
}

TEST_F(Passcode, AnEmptyEntryIsNotATry)
{
    // Three empty entries among two wrong ones. If empty ones counted, the third entry would reach
    // the limit and the right passcode would never be tried.
    openWith({QString(), QStringLiteral("0000"), QString(), QStringLiteral("1111"), QString(), QStringLiteral("1234")});
    EXPECT_EQ(countMessages(text(2220), text(2024)), 3);
    EXPECT_EQ(countMessages(text(2226), text(2024)), 2);
    EXPECT_EQ(m_programEnds, 0);
    EXPECT_EQ(programState(), 2);
}

TEST_F(Passcode, AnEmptyEntryDoesNotClearTheCount)
{
    // The empty entry neither adds to the count nor resets it: "2222" is the third wrong one and
    // ends the program.
    openWith({QStringLiteral("0000"), QStringLiteral("1111"), QString(), QStringLiteral("2222")});
    EXPECT_EQ(m_programEnds, 1);
}

TEST_F(Passcode, LeadingBlanksMakeAPasscodeWrong)
{
    // A file whose stored passcode has three characters; typing a blank before them is wrong.
    db::Database::open(m_file)->execute(QStringLiteral("UPDATE file_info SET passcode = '123'"));
    // The blank and three digits fill the box's four characters, so the entry arrives whole and is
    // compared without trimming.
    openWith({QStringLiteral(" 123"), QStringLiteral("123")});
    EXPECT_EQ(countMessages(text(2226), text(2024)), 1);
    EXPECT_EQ(programState(), 2);
}

TEST_F(Passcode, LetterCaseCounts)
{
    db::Database::open(m_file)->execute(QStringLiteral("UPDATE file_info SET passcode = 'AbCd'"));
    openWith({QStringLiteral("abcd"), QStringLiteral("AbCd")});
    EXPECT_EQ(countMessages(text(2226), text(2024)), 1);
    EXPECT_EQ(programState(), 2);
}

TEST_F(Passcode, EnterInTheBoxActsAsOk)
{
    m_dialogs.queueOpenFile(m_file);
    // The key event is sent straight to the box and handled before sendEvent returns, so the
    // result handed back is the one Enter produced.
    m_dialogs.queueModal([](QObject* form) {
        auto* dialog = qobject_cast<frmPW*>(form);
        dialog->txtPassword()->setText(QStringLiteral("1234"));
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(dialog->txtPassword(), &enter);
        return dialog->result();
    });
    FileNewOrOpen(1);
    EXPECT_EQ(programState(), 2);
}

TEST_F(Passcode, TheEntryIsNeverShown)
{
    frmPW dialog;
    EXPECT_EQ(dialog.txtPassword()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dialog.txtPassword()->maxLength(), 4);
    EXPECT_EQ(dialog.windowTitle(), text(381));
    // The handler is called directly, without running the dialog. Stored and typed passcodes
    // differ, so a message quoting either one would be caught.
    gPasscode = QStringLiteral("1234");
    dialog.txtPassword()->setText(QStringLiteral("9999"));
    dialog.cmdOk_Click();
    for (const dialogs::Prompt& p : m_dialogs.prompts()) {
        EXPECT_FALSE(p.prompt.contains(QStringLiteral("1234")));
        EXPECT_FALSE(p.prompt.contains(QStringLiteral("9999")));
    }
}

TEST_F(Passcode, CancelOffLineReleasesTheFile)
{
    // The answer is queued before each click, because the confirmation is asked within click().
    openWith({}, [this](frmPW& dialog) {
        m_dialogs.queueMessage(MsgResult::No);
        dialog.cmdCancel()->click();
        EXPECT_TRUE(fileOpen());  // No: the dialog stays
        m_dialogs.queueMessage(MsgResult::Yes);
        dialog.cmdCancel()->click();
    });
    EXPECT_EQ(countMessages(text(2200), text(2201)), 2);
    EXPECT_FALSE(gDbConfig);
    EXPECT_EQ(programState(), 1);
}

TEST_F(Passcode, UserModeOneWithoutAnyMmcClosesTheFile)
{
    // In user mode 1 the passcode of tenant 0 is the one asked for, so "5555" is right although
    // the header holds "1234". The entry is accepted, but with no MMC for the tenant the file is
    // closed again.
    db::Database::open(m_file)->execute(QStringLiteral("INSERT INTO 201 (tenant_no, passcode) VALUES (0, '5555')"));
    gUserMode = 1;
    openWith({QStringLiteral("5555")});
    EXPECT_EQ(lastMessage().prompt, text(9331) + "\r\n" + text(9332));
    EXPECT_EQ(programState(), 3);
    EXPECT_FALSE(gDbConfig);
}

TEST_F(Passcode, UserModeOneSeesItsMmcsOnly)
{
    auto db = db::Database::open(m_file);
    db->execute(QStringLiteral("INSERT INTO 201 (tenant_no, passcode) VALUES (0, '5555')"));
    db->execute(QStringLiteral("INSERT INTO 802 (mmc_no, tenant1, tenant2) VALUES ('100', 1, 1)"));
    // Releases this handle before the program opens the same file.
    db.reset();
    gUserMode = 1;
    openWith({QStringLiteral("5555")});
    EXPECT_EQ(programState(), 2);
    QStringList mmcs;
    for (const MmcListEntry& e : gMmcList)
        mmcs << QString::number(e.mmc_no);
    // 100 comes from the row inserted above; the other four are in the list without any row added
    // here.
    EXPECT_EQ(mmcs, (QStringList{"100", "830", "831", "845", "848"}));
}

TEST_F(Passcode, AnUploadGoesOnToTheComparison)
{
    gOnLine = true;
    gTransferMode = 1;
    // Equal to the country of the created file; a difference would stop the upload at the check,
    // before the passcode.
    gCountryId = 1;
    openWith({QStringLiteral("1234")});
    // The cards and ports of the file are compared first: the comparison window shows what
    // differs, or the item selection opens at once when nothing does.
    transfer::CabinetCompareForm* comparison = transfer::CurrentCabinetCompareForm();
    EXPECT_TRUE(comparison || !m_dialogs.prompts(dialogs::PromptKind::Modal).empty());
    if (comparison)
        transfer::CabinetCompareButton(1);  // Close abandons the upload
    EXPECT_EQ(gTransferMode, 0);
    gOnLine = false;
}

TEST_F(Passcode, CancellingAnUploadKeepsTheSystemOnLineWithTheWorkingCopy)
{
    gOnLine = true;
    gTransferMode = 1;
    gCountryId = 1;
    openWith({}, [this](frmPW& dialog) {
        m_dialogs.queueMessage(MsgResult::Yes);
        dialog.cmdCancel()->click();
    });
    // Cancelling an upload gives up the transfer, not the connection: unlike off-line, a
    // configuration stays open, and it is the working copy.
    EXPECT_TRUE(gOnLine);
    EXPECT_EQ(gTransferMode, 0);
    ASSERT_TRUE(gDbConfig);
    EXPECT_EQ(QFileInfo(gDbConfig->path()).absoluteFilePath(), QFileInfo(paths::workDbPath()).absoluteFilePath());
    gOnLine = false;
}

} // namespace
} // namespace q40::test
