// The commands that leave the open configuration with a sheet whose edits are not saved: File
// Close (and its toolbar button), File Open, File New and Exit each offer the edits for saving
// first, and Cancel keeps the file, the sheet and its edits.
#include "common/program_db_copies.h"
#include "common/sheet_test_support.h"
#include "core/config_file_lock.h"
#include "core/mmc_list.h"
#include "core/program_state.h"
#include "link/link_session.h"
#include "link/link_texts.h"
#include "sheet/open_mmc_sheet.h"
#include "sheet/group_registry.h"
#include "sheet/mmc_entries.h"
#include "sheet/sheet_commands.h"
#include "sheet/ui/frm_child.h"
#include "shell_fixture.h"
#include <QTemporaryDir>

using namespace q40;
using dialogs::MsgResult;
using dialogs::PromptKind;

namespace {

constexpr int kMmc = 300;

class UnsavedEditsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(dir_.isValid());
        const QString file = dir_.filePath(QStringLiteral("site.QVM"));
        ASSERT_TRUE(test::CopyProgramDb(QStringLiteral("init_Q40.mdb"), file));
        load();
        gFilePath = file;
        gDbConfig = db::Database::open(file);
        SetProgramState(kStateFileOpen);

        // The sheet holds one row, so that Save is offered, and its saves are counted.
        realProcs_ = *FindSheetGroup(SheetGroup::G300);
        RegisterSheetGroup(SheetGroup::G300, {[](SheetSurface& sheet, int, int, int) {
                                                  sheet.grdForm().setRows(sheet.grdForm().fixedRows() + 1);
                                              },
                                              [this](SheetSurface&, int, int, int) {
                                                  ++saves_;
                                                  return true;
                                              }});
        test::SetTestMmcList({{kMmc, 3}});
        ASSERT_TRUE(test::OpenListedMmc(kMmc));
        ASSERT_NE(sheet(), nullptr);
        sheet()->setSheetChanged(true);
        dialogs.clear();
        // Read while the reference database is open: Exit closes it.
        saveQuestion_ = text(2010);
        saveTitle_ = text(2011);
    }
    void TearDown() override
    {
        CloseAllSheets();
        test::SettleEvents();
        RegisterSheetGroup(SheetGroup::G300, realProcs_);
        gMmcList.clear();
        ShellTest::TearDown();
    }

    static FrmChild* sheet() { return test::OpenSheetOf(kMmc); }
    int saveQuestions() const
    {
        int asked = 0;
        for (const auto& p : dialogs.prompts(PromptKind::MessageBox)) {
            if (p.prompt == saveQuestion_ && p.title == saveTitle_) {
                EXPECT_EQ(p.buttons, dialogs::MsgButtons::YesNoCancel) << "save, discard or stay";
                ++asked;
            }
        }
        return asked;
    }
    bool fileDialogShown() const
    {
        return !dialogs.prompts(PromptKind::OpenFile).isEmpty() || !dialogs.prompts(PromptKind::SaveFile).isEmpty();
    }

    QTemporaryDir dir_;
    SheetGroupProcs realProcs_;
    QString saveQuestion_;
    QString saveTitle_;
    int saves_ = 0;
};

TEST_F(UnsavedEditsTest, FileCloseAsksFirstAndCancelKeepsTheFileAndTheEdits)
{
    struct Case {
        const char* what;
        std::function<void(mdiKonfo&)> command;
        MsgResult answer;
        bool fileStaysOpen;
        int saves;
    };
    const Case cases[] = {
        {"File > Close, Cancel", [](mdiKonfo& w) { w.mnuFile_Click(2); }, MsgResult::Cancel, true, 0},
        {"toolbar Close, Cancel", [](mdiKonfo& w) { w.tbrMmc_ButtonClick(3); }, MsgResult::Cancel, true, 0},
        {"File > Close, No", [](mdiKonfo& w) { w.mnuFile_Click(2); }, MsgResult::No, false, 0},
        {"File > Close, Yes", [](mdiKonfo& w) { w.mnuFile_Click(2); }, MsgResult::Yes, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (!sheet()) {
            // The previous case closed the file: open it again with a changed sheet.
            gDbConfig = db::Database::open(gFilePath);
            SetProgramState(kStateFileOpen);
            ASSERT_TRUE(test::OpenListedMmc(kMmc));
            sheet()->setSheetChanged(true);
        }
        dialogs.clear();
        saves_ = 0;
        dialogs.queueMessage(c.answer);
        c.command(window());
        test::SettleEvents();

        EXPECT_EQ(saveQuestions(), 1);
        EXPECT_EQ(saves_, c.saves);
        EXPECT_EQ(bool(gDbConfig), c.fileStaysOpen);
        EXPECT_EQ(window().mnuFile(2)->isEnabled(), c.fileStaysOpen) << "Close stays offered with the file";
        ASSERT_EQ(sheet() != nullptr, c.fileStaysOpen);
        if (c.fileStaysOpen) {
            EXPECT_TRUE(sheet()->sheetChanged()) << "the edits are kept";
        }
    }
}

TEST_F(UnsavedEditsTest, FileOpenAndNewAskBeforeTheFileDialog)
{
    for (int command : {1, 0}) {   // Open, New
        SCOPED_TRACE(command == 1 ? "File > Open" : "File > New");
        dialogs.clear();
        dialogs.queueMessage(MsgResult::Cancel);
        window().mnuFile_Click(command);
        EXPECT_EQ(saveQuestions(), 1);
        EXPECT_FALSE(fileDialogShown()) << "Cancel ends the command";
        EXPECT_TRUE(gDbConfig);
        ASSERT_NE(sheet(), nullptr);
        EXPECT_TRUE(sheet()->sheetChanged());

        // No: the file dialog comes; cancelled, the sheet stays with its edits marked.
        dialogs.clear();
        dialogs.queueMessage(MsgResult::No);
        window().mnuFile_Click(command);
        EXPECT_EQ(saveQuestions(), 1);
        EXPECT_TRUE(fileDialogShown());
        ASSERT_NE(sheet(), nullptr);
        EXPECT_TRUE(sheet()->sheetChanged());
        EXPECT_EQ(saves_, 0);
    }
}

TEST_F(UnsavedEditsTest, ExitAsksTheSameQuestionAndCancelKeepsTheProgram)
{
    dialogs.queueMessage(MsgResult::Yes);      // the exit question
    dialogs.queueMessage(MsgResult::Cancel);   // the sheet's edits
    window().mnuFile_Click(7);
    test::SettleEvents();
    EXPECT_EQ(saveQuestions(), 1);
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(gDbSheetInfo);
    ASSERT_NE(sheet(), nullptr);
    EXPECT_TRUE(sheet()->sheetChanged());
    EXPECT_EQ(saves_, 0);

    dialogs.clear();
    dialogs.queueMessage(MsgResult::Yes);
    dialogs.queueMessage(MsgResult::Yes);
    window().mnuFile_Click(7);
    test::SettleEvents();
    EXPECT_EQ(saveQuestions(), 1) << "asked once, not again as the window closes";
    EXPECT_EQ(saves_, 1);
    EXPECT_FALSE(window().isVisible());
}

} // namespace

namespace {

// Every other command that closes the sheets or puts something else in their place asks the
// same question; Cancel keeps the sheet and its edits, and the command goes no further.
TEST_F(UnsavedEditsTest, EveryCommandThatClosesTheSheetsAsksFirst)
{
    struct Case {
        const char* what;
        std::function<void(mdiKonfo&)> command;
    };
    const Case cases[] = {
        {"Window > Close All", [](mdiKonfo& w) { w.mnuWindow_Click(7); }},
        {"Option > File Import", [](mdiKonfo& w) { w.mnuOption_Click(0); }},
        {"Option > File Upload", [](mdiKonfo& w) { w.mnuOption_Click(1); }},
        {"Option > Select Language > German", [](mdiKonfo& w) { w.mnuOption1_Click(2); }},
        {"Link > On-Line", [](mdiKonfo& w) { w.mnuLink_Click(0); }},
        {"Link > Off-Line", [](mdiKonfo& w) { w.mnuLink_Click(1); }},
        {"Link > Download from System", [](mdiKonfo& w) { w.mnuLink_Click(2); }},
        {"Link > Upload to System", [](mdiKonfo& w) { w.mnuLink_Click(3); }},
        {"Link > CommSetup", [](mdiKonfo& w) { w.mnuLink_Click(5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        if (QString::fromLatin1(c.what).contains(QLatin1String("Language")))
            dialogs.queueMessage(MsgResult::Yes);   // the language question comes first
        dialogs.queueMessage(MsgResult::Cancel);
        c.command(window());
        test::SettleEvents();
        EXPECT_EQ(saveQuestions(), 1);
        ASSERT_NE(sheet(), nullptr);
        EXPECT_TRUE(sheet()->sheetChanged()) << "the edits are kept";
        EXPECT_EQ(dialogs.pendingAnswers(), 0);
        EXPECT_EQ(dialogs.prompts().size(), dialogs.prompts(PromptKind::MessageBox).size())
            << "no dialog of the command came";
        EXPECT_FALSE(window().programEnded());
        EXPECT_EQ(gOpenSheetCount, 1);
    }

    // Answered No, the sheets close and the command goes on.
    dialogs.clear();
    dialogs.queueMessage(MsgResult::No);
    window().mnuOption_Click(0);
    test::SettleEvents();
    EXPECT_EQ(saveQuestions(), 1);
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(dialogs.prompts(PromptKind::Modal).size(), 1) << "the import dialog came";
    EXPECT_EQ(saves_, 0);
}

} // namespace

namespace {

// The link is lost while Window > Close All asks about the sheet's edits: the question comes
// down unanswered before the sheets close and the loss is reported, and Close All goes no
// further; the answer the user would have given later is never taken.
TEST_F(UnsavedEditsTest, ALinkLostWhileTheSaveQuestionIsUpTakesTheQuestionDownFirst)
{
    gOnLine = true;
    bool sheetOpenUnderTheQuestion = false;
    dialogs.queueMessage(MsgResult::Yes, [&] {
        sheetOpenUnderTheQuestion = sheet() != nullptr;
        link::LinkLost(link::texts::LinkLost);
    });
    window().mnuWindow_Click(7);
    test::SettleEvents();

    EXPECT_TRUE(sheetOpenUnderTheQuestion);
    const QList<dialogs::Prompt> boxes = dialogs.prompts(PromptKind::MessageBox);
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_EQ(boxes[0].prompt, saveQuestion_);
    EXPECT_TRUE(boxes[0].ended) << "the question came down unanswered";
    EXPECT_EQ(boxes[1].title, text(link::texts::LinkLostTitle));
    EXPECT_EQ(boxes[1].boxesBeneath, 0) << "the loss is reported over no question";
    EXPECT_EQ(saves_, 0) << "the Yes was never taken";
    EXPECT_FALSE(gOnLine);
    EXPECT_EQ(sheet(), nullptr);
    EXPECT_EQ(gOpenSheetCount, 0);
}

} // namespace

namespace {

// The lost link takes the working copy with it, so the sheets close: the loss names each MMC
// whose changes the system never took, and says nothing of a sheet without any.
TEST_F(UnsavedEditsTest, ALinkLostOverAnEditedSheetNamesTheMmcWhoseChangesAreLost)
{
    for (const bool edited : {true, false}) {
        SCOPED_TRACE(edited ? "edited" : "not edited");
        if (!sheet()) {
            ASSERT_TRUE(test::OpenListedMmc(kMmc));
        }
        sheet()->setSheetChanged(edited);
        dialogs.clear();
        gOnLine = true;
        link::LinkLost(link::texts::LinkLost);
        test::SettleEvents();

        const QString expected = text(link::texts::LinkLost) + "\r\n" + text(link::texts::LinkLostHint)
                                 + (edited ? "\r\n\r\n" + text(link::texts::LinkLostChanges).arg("MMC 300") : QString());
        const QList<dialogs::Prompt> boxes = dialogs.prompts(PromptKind::MessageBox);
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_EQ(boxes[0].prompt, expected);
        EXPECT_EQ(sheet(), nullptr);
        // Open again for the next case, as the program is off-line with no file now.
        gDbConfig = db::Database::open(gFilePath);
        SetProgramState(kStateFileOpen);
    }
}

} // namespace

namespace {

// A command that cannot run refuses before it asks about the sheets or closes any: File Import
// into a file opened read-only names why the file is read-only, and the sheet stays with its edits.
TEST_F(UnsavedEditsTest, FileImportIntoAFileOpenedReadOnlyRefusesBeforeItAsks)
{
    const struct {
        const char* what;
        ReadOnlyCause cause;
        int told;
    } cases[] = {
        {"another program has it", std::nullopt, 32412},
        {"its folder is write-protected", db::WriteFailure::ReadOnly, 32440},
        {"the disk is full", db::WriteFailure::DiskFull, 32441},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.clear();
        UseConfigFileReadOnly(gFilePath, c.cause);
        window().mnuOption_Click(0);
        test::SettleEvents();
        const QList<dialogs::Prompt> shown = dialogs.prompts();
        ASSERT_EQ(shown.size(), 1) << "the refusal only: no question, no import window";
        EXPECT_EQ(shown[0].prompt, text(c.told) + "\r\n" + text(LockText::NoImportReadOnly));
        EXPECT_EQ(shown[0].title, text(280));
        ASSERT_NE(sheet(), nullptr);
        EXPECT_TRUE(sheet()->sheetChanged());
        EXPECT_EQ(saves_, 0);
    }
    ReleaseConfigFile();
}

} // namespace

namespace {

// Edits in a file opened read-only cannot be saved: closing asks no save question but says so,
// and offers to close without them (OK) or to stay with them (Cancel).
TEST_F(UnsavedEditsTest, ClosingEditsOfAFileOpenedReadOnlyOffersNoSave)
{
    UseConfigFileReadOnly(gFilePath, db::WriteFailure::ReadOnly);
    const QString prompt = text(32440) + "\n\n" + text(30270).arg(kMmc);
    for (const MsgResult answer : {MsgResult::Cancel, MsgResult::OK}) {
        SCOPED_TRACE(answer == MsgResult::OK ? "OK" : "Cancel");
        dialogs.clear();
        dialogs.queueMessage(answer);
        window().mnuFile_Click(2);   // File > Close
        test::SettleEvents();
        EXPECT_EQ(saveQuestions(), 0);
        const QList<dialogs::Prompt> shown = dialogs.prompts(PromptKind::MessageBox);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_EQ(shown[0].prompt, prompt);
        EXPECT_EQ(shown[0].buttons, dialogs::MsgButtons::OKCancel);
        EXPECT_EQ(saves_, 0);
        EXPECT_EQ(bool(gDbConfig), answer == MsgResult::Cancel) << "Cancel keeps the file";
        if (answer == MsgResult::Cancel) {
            ASSERT_NE(sheet(), nullptr);
            EXPECT_TRUE(sheet()->sheetChanged());
        }
    }
    ReleaseConfigFile();
}

} // namespace

namespace {

// Wherever the edits of a file opened read-only would go unsaved, the program says why they
// cannot be saved and offers OK (go on without them) or Cancel (stay with them): never the save
// question, whose Yes could only fail. Cancel keeps the sheet, its slice and its edits, and the
// command goes no further.
TEST_F(UnsavedEditsTest, EveryPathPastEditsOfAFileOpenedReadOnlyOffersNoSave)
{
    enum class AfterOk { Dropped,
                         KeptMarked,
                         Closed };
    struct Case {
        const char* what;
        int mmc;   // the sheet that holds the edits
        std::function<void(mdiKonfo&, FrmChild&)> action;
        AfterOk afterOk;
    };
    const auto tenant = [](mdiKonfo&, FrmChild& s) { s.cboTenant().userSelect(1); };
    const auto group = [](mdiKonfo&, FrmChild& s) { s.cboGroup().userSelect(1); };
    const Case cases[] = {
        {"the tenant selector", kMmc, tenant, AfterOk::Dropped},
        {"the group selector, a slice", 716, group, AfterOk::Dropped},
        {"the group selector, a page", 835, group, AfterOk::Dropped},
        {"the number plan's group", 724, group, AfterOk::Dropped},
        {"the routing codes' page", 709, group, AfterOk::Dropped},
        {"another MMC from the tree", kMmc, [](mdiKonfo&, FrmChild&) { test::OpenListedMmc(301); }, AfterOk::KeptMarked},
        {"the same MMC from the tree", kMmc, [](mdiKonfo&, FrmChild&) { test::OpenListedMmc(kMmc); }, AfterOk::Dropped},
        {"the sheet's Close", kMmc, [](mdiKonfo&, FrmChild& s) { RunSheetCommand(s, SheetButton::Close); }, AfterOk::Closed},
        {"Window > Close All", kMmc, [](mdiKonfo& w, FrmChild&) { w.mnuWindow_Click(7); }, AfterOk::Closed},
        {"Link > Off-Line", kMmc, [](mdiKonfo& w, FrmChild&) { w.mnuLink_Click(1); }, AfterOk::Closed},
        {"File > Open", kMmc, [](mdiKonfo& w, FrmChild&) { w.mnuFile_Click(1); }, AfterOk::KeptMarked},
        {"File > New", kMmc, [](mdiKonfo& w, FrmChild&) { w.mnuFile_Click(0); }, AfterOk::KeptMarked},
        {"File > Close", kMmc, [](mdiKonfo& w, FrmChild&) { w.mnuFile_Click(2); }, AfterOk::Closed},
        {"File > Exit", kMmc, [](mdiKonfo& w, FrmChild&) { w.mnuFile_Click(7); }, AfterOk::Closed},   // last: it ends the program
    };
    test::SetTestMmcList({{kMmc, 3}, {301, 3}, {716, 3}, {709, 3}, {724, 3}, {835, 3}});
    const auto sheetOf = [](int mmc) -> FrmChild* {
        for (FrmChild* frm : test::OpenSheetWindows()) {
            if (ListMmcOf(int(frm->txtMmc().number())) == mmc)
                return frm;
        }
        return nullptr;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const bool exit = QByteArray(c.what) == "File > Exit";
        for (const MsgResult answer : {MsgResult::Cancel, MsgResult::OK}) {
            SCOPED_TRACE(answer == MsgResult::OK ? "OK" : "Cancel");
            CloseAllSheets();
            test::SettleEvents();
            if (!gDbConfig) {
                gDbConfig = db::Database::open(gFilePath);
                SetProgramState(kStateFileOpen);
            }
            UseConfigFileReadOnly(gFilePath);
            ASSERT_TRUE(test::OpenListedMmc(c.mmc));
            FrmChild* edited = sheetOf(c.mmc);
            ASSERT_NE(edited, nullptr);
            ASSERT_GT(edited->cboTenant().listCount() + edited->cboGroup().listCount(), 1);
            edited->setSheetChanged(true);
            const int tenantShown = edited->cboTenant().listIndex();
            const int groupShown = edited->cboGroup().listIndex();
            const QString prompt = text(32412) + "\n\n" + text(30270).arg(c.mmc);
            dialogs.clear();
            saves_ = 0;
            if (exit)
                dialogs.queueMessage(MsgResult::Yes);   // the exit question
            dialogs.queueMessage(answer);
            c.action(window(), *edited);
            test::SettleEvents();

            int asked = 0;
            for (const dialogs::Prompt& p : dialogs.prompts(PromptKind::MessageBox)) {
                EXPECT_NE(p.prompt.toStdString(), saveQuestion_.toStdString()) << "a save that can only fail was offered";
                if (p.prompt == prompt) {
                    EXPECT_EQ(p.buttons, dialogs::MsgButtons::OKCancel);
                    ++asked;
                }
            }
            EXPECT_EQ(asked, 1);
            EXPECT_EQ(saves_, 0);
            EXPECT_EQ(dialogs.pendingAnswers(), 0);
            FrmChild* after = sheetOf(c.mmc);
            if (answer == MsgResult::Cancel) {
                ASSERT_EQ(after, edited);
                EXPECT_TRUE(after->sheetChanged());
                EXPECT_EQ(after->cboTenant().listIndex(), tenantShown);
                EXPECT_EQ(after->cboGroup().listIndex(), groupShown);
                EXPECT_EQ(test::OpenSheetWindows().size(), 1u) << "the command went no further";
                EXPECT_TRUE(gDbConfig);
            } else if (c.afterOk == AfterOk::Closed) {
                EXPECT_EQ(after, nullptr);
            } else {
                ASSERT_NE(after, nullptr);
                EXPECT_EQ(after->sheetChanged(), c.afterOk == AfterOk::KeptMarked);
            }
        }
    }
    EXPECT_FALSE(window().isVisible()) << "Exit went on after OK";
    ReleaseConfigFile();
}

} // namespace
