/*
 * Checks what creating a configuration file leaves on disk, in the globals and on the screen, and
 * what refusals, cancelling and failures leave behind. Most tests go through FileNewOrOpen with
 * queued dialog answers, so the save question, the new-file dialog and the creation run as one
 * command. Others build the dialog alone or call the passcode check directly. The failure cases
 * compare the folder's contents and any old file's bytes, since an abandoned creation must leave
 * both as they were.
 */
#include "files_fixture.h"
#include "core/applicability.h"
#include "shell/new_file.h"

#include <QFile>
#include <QFileInfo>
#include "common/test_paths.h"

namespace q40::test {
namespace {

class NewFile : public FilesFixture {
protected:
    // The count of the tree list's MMCs that the tree shows off-line, straight from TREE_TEXT.
    int offLineTreeMmcs()
    {
        auto rs = gDbSheetInfo->openRecordset(QStringLiteral("SELECT * FROM TREE_TEXT"));
        int count = 0;
        for (; !rs->eof(); rs->moveNext()) {
            // A row counts when it applies to the present version and system, bit 0 of its flag is
            // set and its group is not 6. A flag of 3 passes the bit test, a flag of 2 does not.
            if (IsRowApplicable(*rs) && (rs->field(QStringLiteral("flag")).toInt() & 1) && rs->field(QStringLiteral("mmc_group")).toInt() != 6)
                ++count;
        }
        return count;
    }
};

TEST_F(NewFile, CreatesAQvmFileEntersStateTwoAndShowsTheWholeTree)
{
    const QString file = createFile(QStringLiteral("site"));
    EXPECT_EQ(file, path(QStringLiteral("site.QVM")));
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(programState(), 2);
    ASSERT_TRUE(gDbConfig);
    // Both sides are made absolute, so a different spelling of the same path does not fail the
    // test.
    EXPECT_EQ(QFileInfo(gDbConfig->path()).absoluteFilePath(), QFileInfo(file).absoluteFilePath());
    EXPECT_EQ(gCountryId, 14);  // Germany
    EXPECT_EQ(gDbVersion, 411);

    EXPECT_EQ(leafCount(), offLineTreeMmcs());
    EXPECT_GT(leafCount(), 200);
    // The size has to be exactly one: a missing title and one listed twice both fail.
    for (const char* title : {"100 Station Type", "724 Number Plan", "806 Card Configuration", "857 Virtual Cabinet"})
        EXPECT_TRUE(m_tree->findItems(QString::fromLatin1(title), Qt::MatchExactly | Qt::MatchRecursive).size() == 1) << title;
    EXPECT_FALSE(m_pane.isHidden());
    // Nothing but the file itself is left in the folder, and its lock while it is open.
    EXPECT_EQ(filesInFolder(), (QStringList{QStringLiteral("site.QVM"), QStringLiteral("site.QVM.lock")}));
    closeFile();
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("site.QVM")});
}

TEST_F(NewFile, HeaderRecordOfTheNewFile)
{
    const QString file = createFile(QStringLiteral("header"), QStringLiteral("Germany"), QStringLiteral("Ab9#"));
    // The program's handle is dropped first, so the record is read back through a fresh one and
    // shows what was stored in the file.
    gDbConfig.reset();
    auto db = db::Database::open(file, true);
    auto rs = db->openRecordset(QStringLiteral("SELECT * FROM file_info"));
    // The header is a single record; a second row would leave it open which one counts. The fields
    // are then read by position, so a changed column order fails here too.
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->field(0).toInt(), 411);
    EXPECT_EQ(rs->field(1).toInt(), 14);
    EXPECT_EQ(rs->field(2).toString(), QStringLiteral("Germany"));
    EXPECT_EQ(rs->field(3).toInt(), 128);
    EXPECT_EQ(rs->field(4).toString(), QStringLiteral("DVQ40"));
    EXPECT_EQ(rs->field(5).toString(), QStringLiteral("Ab9#"));
    EXPECT_EQ(rs->field(6).toInt(), 1);  // a defined mode byte, not the last file's
    EXPECT_EQ(rs->field(QStringLiteral("System_id")).toInt(), 128);
}

TEST_F(NewFile, ClosingAndReopeningAsksThePasscode)
{
    const QString file = createFile(QStringLiteral("again"));
    closeFile();
    EXPECT_FALSE(gDbConfig);
    m_dialogs.clear();
    m_dialogs.queueOpenFile(file);
    queuePasscodes({QStringLiteral("1234")});
    FileNewOrOpen(1);
    EXPECT_TRUE(modalShown(QStringLiteral("frmPW")));
    EXPECT_EQ(programState(), 2);
    EXPECT_EQ(gCountryId, 14);
    EXPECT_EQ(gWirelessMode, 1);
    EXPECT_GT(leafCount(), 200);
}

// The status bar names the file's system version as the file holds it: a new file holds none
// (no system has reported one), before and after it is opened again.
TEST_F(NewFile, TheStatusBarReadsTheSameAfterReopening)
{
    const QString file = createFile(QStringLiteral("same"));
    const QString afterNew = m_window.statusPanel(2);
    // Version 411 is shown as 4.11, and title text 6040 stands where a system's version would be.
    EXPECT_EQ(afterNew, QStringLiteral("same.QVM   (M:") + text(6040) + QStringLiteral("-P:4.11)"));
    closeFile();
    m_dialogs.queueOpenFile(file);
    queuePasscodes({QStringLiteral("1234")});
    FileNewOrOpen(1);
    ASSERT_EQ(programState(), 2);
    EXPECT_EQ(m_window.statusPanel(2), afterNew);
}

TEST_F(NewFile, OffLineDialogListsTheCountriesSortedWithCountryOneChosen)
{
    // Building the dialog is enough to fill the lists and set gCountryId; it is not shown here.
    frmNewPW dialog;
    QComboBox* box = dialog.cboCountry();
    EXPECT_TRUE(box->isEnabled());
    EXPECT_EQ(box->count(), 47);
    EXPECT_EQ(box->currentText(), QStringLiteral("Argentina"));
    EXPECT_EQ(gCountryId, 1);
    // Each name is compared with the one before it. The strict comparison also fails on a name
    // listed twice, even if the two differ in case.
    for (int i = 1; i < box->count(); ++i)
        EXPECT_LT(box->itemText(i - 1).compare(box->itemText(i), Qt::CaseInsensitive), 0);
    EXPECT_FALSE(dialog.cboSystem()->isEnabled());
    EXPECT_EQ(dialog.cboSystem()->currentText(), QStringLiteral("DVQ40"));
    // Choosing a row changes gCountryId at once, without waiting for OK: Sweden gives 37.
    box->setCurrentIndex(box->findText(QStringLiteral("Sweden")));
    EXPECT_EQ(gCountryId, 37);
}

TEST_F(NewFile, OnLineDialogHoldsOnlyTheSystemsCountry)
{
    // Both globals must be set before the dialog is built, because its constructor fills the
    // country box from them. Country 22 is shown as Italy.
    gOnLine = true;
    gCountryId = 22;
    frmNewPW dialog;
    EXPECT_EQ(dialog.cboCountry()->count(), 1);
    EXPECT_EQ(dialog.cboCountry()->currentText(), QStringLiteral("Italy"));
    EXPECT_FALSE(dialog.cboCountry()->isEnabled());
    gOnLine = false;
}

// One refused entry: what is typed into the two boxes, the message it brings, and what the boxes
// hold afterwards.
struct PasscodeCase {
    const char* passcode;
    const char* confirmation;
    int message;             // the refusal's text
    MsgIcon icon;
    const char* keptPasscode;
    const char* keptConfirmation;
};

// GoogleTest finds this by argument-dependent lookup and names a failing case as "1234"/"1243"
// where it would otherwise print the struct's raw bytes.
void PrintTo(const PasscodeCase& c, std::ostream* os) { *os << '"' << c.passcode << "\"/\"" << c.confirmation << '"'; }

class RefusedPasscode : public NewFile, public ::testing::WithParamInterface<PasscodeCase> {};

TEST_P(RefusedPasscode, IsRefusedAndNoFileIsMade)
{
    const PasscodeCase& c = GetParam();
    QString passcodeLeft, confirmationLeft;
    m_dialogs.queueSaveFile(path(QStringLiteral("refused")));
    // The boxes are read inside the callback, while the dialog still exists. Capturing the locals
    // by reference works because the callback runs within FileNewOrOpen below, before this test
    // function ends.
    queueNewFile(QString(), QString::fromUtf8(c.passcode), QString::fromUtf8(c.confirmation), [&](frmNewPW& dialog) {
        passcodeLeft = dialog.txtPassword()->text();
        confirmationLeft = dialog.txtConfirm()->text();
    });
    FileNewOrOpen(0);
    const dialogs::Prompt refusal = lastMessage();
    EXPECT_EQ(refusal.prompt, text(c.message));
    EXPECT_EQ(refusal.title, text(2024));
    EXPECT_EQ(refusal.icon, c.icon);
    EXPECT_EQ(passcodeLeft, QString::fromUtf8(c.keptPasscode));
    EXPECT_EQ(confirmationLeft, QString::fromUtf8(c.keptConfirmation));
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_EQ(programState(), 1);
}

// An empty passcode counts as too short. " 123" has the required four characters, so it gets past
// the length check and is refused for its blank instead.
INSTANTIATE_TEST_SUITE_P(
    NewFile, RefusedPasscode,
    ::testing::Values(
        // too short: both boxes are cleared
        PasscodeCase{"123", "123", 2202, MsgIcon::Information, "", ""},
        PasscodeCase{"", "", 2202, MsgIcon::Information, "", ""},
        // one character differs: only the confirmation is cleared
        PasscodeCase{"1234", "1243", 2204, MsgIcon::Critical, "1234", ""},
        // a passcode with a blank at either end would not be the one typed
        PasscodeCase{" 123", " 123", 2205, MsgIcon::Information, "", ""},
        PasscodeCase{"123 ", "123 ", 2205, MsgIcon::Information, "", ""}));

TEST_F(NewFile, CancelAsksAndLeavesNoFile)
{
    m_dialogs.queueSaveFile(path(QStringLiteral("cancelled")));
    // Each answer is queued just before its click, because click() returns after the question has
    // been answered. The first No and the second Yes therefore belong to the first and second
    // click.
    m_dialogs.queueModal([this](QObject* form) {
        auto* dialog = qobject_cast<frmNewPW*>(form);
        dialog->txtPassword()->setText(QStringLiteral("1234"));
        bool closed = false;
        // finished is emitted when the dialog is done, so the flag tells a dialog that stayed open
        // from one that really ended.
        QObject::connect(dialog, &QDialog::finished, [&closed] { closed = true; });
        m_dialogs.queueMessage(MsgResult::No);
        dialog->cmdCancel()->click();
        EXPECT_FALSE(closed);  // No keeps the dialog open
        m_dialogs.queueMessage(MsgResult::Yes);
        dialog->cmdCancel()->click();
        EXPECT_TRUE(closed);
        return dialog->result();
    });
    FileNewOrOpen(0);
    EXPECT_EQ(countMessages(text(2200), text(2201)), 2);
    EXPECT_TRUE(filesInFolder().isEmpty());
    EXPECT_FALSE(gDbConfig);
    EXPECT_EQ(programState(), 1);
}

TEST_F(NewFile, ReplacingAFileAsksFirstAndCancelKeepsTheOldOne)
{
    const QString file = path(QStringLiteral("old.QVM"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the old file");
    }
    // The question defaults to No.
    m_dialogs.queueSaveFile(file);
    // No answer is queued for the question in this first round, so its default applies and the
    // command stops before the new-file dialog.
    FileNewOrOpen(0);
    EXPECT_EQ(lastMessage().prompt, text(2110));
    EXPECT_EQ(lastMessage().buttons, dialogs::MsgButtons::YesNoDefaultNo);
    EXPECT_FALSE(modalShown(QStringLiteral("frmNewPW")));

    m_dialogs.queueSaveFile(file);
    m_dialogs.queueMessage(MsgResult::Yes);
    // Second round: the Yes queued above agrees to the replacement, and the one queued in here
    // confirms the cancel. The returned 0 is QDialog's Rejected.
    m_dialogs.queueModal([this](QObject* form) {
        m_dialogs.queueMessage(MsgResult::Yes);
        qobject_cast<frmNewPW*>(form)->cmdCancel()->click();
        return 0;
    });
    FileNewOrOpen(0);
    EXPECT_TRUE(modalShown(QStringLiteral("frmNewPW")));
    // Agreeing to the replacement must not touch the old file yet; its bytes show that it survives
    // until a new one is really made.
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old file"));
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("old.QVM")});
}

// A template that cannot be filled: the new file is abandoned whole.
TEST_F(NewFile, AFailedCreationLeavesNothingBehind)
{
    QTemporaryDir program;
    // The folder has to exist first, since QFile::copy does not create it.
    ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("DB_Q40"))));
    const QString brokenTemplate = program.filePath(QStringLiteral("DB_Q40/init_Q40.mdb"));
    ASSERT_TRUE(QFile::copy(paths::templateDbPath(), brokenTemplate));
    // Without table 857 the copied template still opens, so the creation gets under way and fails
    // while the tables are being filled. The temporary handle ends with this statement, before the
    // command runs.
    db::Database::open(brokenTemplate)->execute(QStringLiteral("DROP TABLE 857"));
    const QString file = path(QStringLiteral("kept.QVM"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("kept");
    }
    // Moves the program folder alone: the reference database was opened in SetUp and stays in use,
    // so message texts and the country list still come from the real one.
    qputenv("Q40_PROGRAM_DIR", program.path().toUtf8());
    m_dialogs.queueSaveFile(file);
    m_dialogs.queueMessage(MsgResult::Yes);  // replace it
    queueNewFile(QString(), QStringLiteral("1234"), QStringLiteral("1234"));
    FileNewOrOpen(0);
    // Put back before the first check, because a failed ASSERT would leave the variable naming a
    // folder that is deleted with this test.
    qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());

    EXPECT_EQ(lastMessage().prompt, text(2206));
    EXPECT_FALSE(gDbConfig);
    EXPECT_EQ(programState(), 1);
    EXPECT_EQ(filesInFolder(), QStringList{QStringLiteral("kept.QVM")});
    QFile old(file);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("kept"));
}

TEST_F(NewFile, WithoutATemplateNothingIsMade)
{
    QTemporaryDir program;
    // The folder is empty, so there is no template to start from. No file of the chosen name
    // exists either, hence no replacement question to answer.
    qputenv("Q40_PROGRAM_DIR", program.path().toUtf8());
    m_dialogs.queueSaveFile(path(QStringLiteral("none")));
    queueNewFile(QString(), QStringLiteral("1234"), QStringLiteral("1234"));
    FileNewOrOpen(0);
    qputenv("Q40_PROGRAM_DIR", q40::test::programDir().toUtf8());
    EXPECT_EQ(lastMessage().prompt, text(2206));
    EXPECT_TRUE(filesInFolder().isEmpty());
}

TEST_F(NewFile, TheNewFileIsTheConfigurationInHand)
{
    // Left over from a file checked before: another mode byte, other option flags, another tenant map.
    gWirelessMode = 2;
    // The values set here differ from those expected of a new file, such as 50 against 500, so a
    // setting that creation does not touch shows up.
    gOptOn39 = true;
    gOptLimit25 = 50;
    gOptOn34 = true;
    gPortTenant.clear();
    createFile(QStringLiteral("fresh"));
    EXPECT_EQ(gWirelessMode, 1);
    EXPECT_FALSE(gOptOn39);
    EXPECT_EQ(gOptLimit25, 500);
    EXPECT_FALSE(gOptOn34);
    EXPECT_TRUE(gOptOn33);
    EXPECT_FALSE(gOptOn5);
    // The map is indexed by port number from 0 to gPortMax, which takes one entry more than
    // gPortMax. It was emptied above, so this size shows that it was built again.
    EXPECT_EQ(gPortTenant.size(), gPortMax + 1);
    EXPECT_TRUE(IsPortOfTenant(10, 0));
}

TEST_F(NewFile, PasscodeCheckTable)
{
    struct Case {
        const char* passcode;
        const char* confirmation;
        NewPasscodeProblem expected;
    };
    // The length must be exactly four and is judged on the passcode alone: "1234" with an empty
    // confirmation is a mismatch. An inner blank is allowed, a tab at the edge counts as an outer
    // blank, and the confirmation is compared untrimmed.
    const Case cases[] = {
        {"1234", "1234", NewPasscodeProblem::None},
        {"abcd", "abcd", NewPasscodeProblem::None},
        {"", "", NewPasscodeProblem::WrongLength},
        {"12345", "12345", NewPasscodeProblem::WrongLength},
        {"1 34", "1 34", NewPasscodeProblem::None},
        {"\t123", "\t123", NewPasscodeProblem::OuterBlanks},
        {"1234", "1234 ", NewPasscodeProblem::Mismatch},
        {"1234", "", NewPasscodeProblem::Mismatch},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CheckNewPasscode(QString::fromLatin1(c.passcode), QString::fromLatin1(c.confirmation)), c.expected)
            << c.passcode;
}

} // namespace
} // namespace q40::test
