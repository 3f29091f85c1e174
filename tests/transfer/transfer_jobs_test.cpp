/*
 * Runs whole transfer jobs against the simulated system and checks what went over the link, what
 * the user was told and the state left behind. A test goes on-line, makes the configuration file
 * the current database, scripts any fault and calls runJob, which returns when the job is over.
 * The simulator's log then shows which items were asked for or sent, and the scripted dialogs hold
 * the messages. Plain jobs close their window at the end; a verified upload leaves it open with
 * its results, so those tests look at it through CurrentLoadForm. The globals gDbConfig,
 * gTransferMode, gOnLine and gUploadDone carry the outcome.
 */
#include "common/program_db_copies.h"
#include "transfer/load_form.h"
#include "transfer/select_item_form.h"
#include "transfer/table_compare_form.h"
#include "transfer/transfer_lists.h"
#include "transfer/ui/frm_select_item.h"
#include "transfer/verify_log.h"
#include "transfer_link_fixture.h"
#include <QDir>
#include <QRegularExpression>
#include <QTimer>

namespace q40::test {
namespace {

using namespace transfer;

// Chooses the offered items of these MMCs only, as a user clearing "All Select" and ticking them.
void chooseOnly(std::initializer_list<int> mmcs)
{
    // 255 marks an item as chosen and 0 as not. An empty list clears them all, and a number that
    // is not on offer has no effect.
    for (MmcListEntry& e : gLoadItems)
        e.chosen = std::find(mmcs.begin(), mmcs.end(), e.mmc_no) != mmcs.end() ? 255 : 0;
}

// Presses Cancel of the transfer window once the job has reached item `index`. With
// `flagLost` the cancel of the request awaited is taken back at once, as when the press falls
// between two items and reaches no request: the window must remember the press itself.
class CancelAt {
public:
    // Must be created before runJob, which does not return until the job has ended. The timer
    // fires while the job lets events through, and the handler keeps a pointer to this object, so
    // it has to outlive the job.
    explicit CancelAt(int index, bool flagLost = false)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, index, flagLost] {
            LoadForm* form = CurrentLoadForm();
            // Ticks are ignored until the window exists and its list has reached the item, and
            // again after the one press.
            if (!form || pressed_ || form->lstLoad().listIndex() < index)
                return;
            form->cmdCancel_Click();
            // The flag is taken back after the click and within the same tick, so the job gets no
            // chance to see it set in between.
            if (LinkRequest* request = CurrentAwaitedRequest(); flagLost && request)
                request->cancelled = false;
            pressed_ = true;
            // Read straight after the click, because the window may be gone by the time the job
            // returns.
            greyed_ = !form->cancelEnabled();
        });
        timer_.start(1);
    }
    bool pressed() const { return pressed_; }
    bool greyed() const { return greyed_; }

private:
    QTimer timer_;
    bool pressed_ = false;
    bool greyed_ = false;
};

class TransferJobs : public TransferOnLine {
protected:
    // The selection as the passcode dialog leaves it, Up/Down pressed.
    void runJob(int mode, std::initializer_list<int> mmcs, bool verify = false)
    {
        // 1 is an upload and 2 a download. The job sets the mode back to 0, which
        // workingCopyIsBack checks.
        gTransferMode = std::uint8_t(mode);
        SelectItemForm form;
        form.Form_Load();
        chooseOnly(mmcs);
        form.DispItemListIntoGrid();  // the grid shows the choice; the button reads it back
        form.chkUpload_Click(verify);
        form.cmdButton_Click(0);
        // The button the form recorded is all that is handed over; the choice itself travels in
        // the shared lists.
        RunTransferJob(form.pressedButton());
    }
    // While a job runs, gDbConfig is the file being transferred. Afterwards it must be open on the
    // working copy again, and the null test comes first because going off-line closes it.
    bool workingCopyIsBack() const { return gDbConfig && gDbConfig->path() == workPath && gTransferMode == 0; }
};

TEST_F(TransferJobs, DownloadFillsANewFileWithTheSystemsItems)
{
    goOnLine();
    const QString newFile = dir.filePath(QStringLiteral("new.QVM"));
    // The download starts from a copy of the initial database, so the system's records found in it
    // at the end must have come over the link.
    ASSERT_TRUE(CopyProgramDb(QStringLiteral("init_Q40.mdb"), newFile));
    // The working copy is closed first, then the new file takes its place both as the open
    // database and as gFilePath.
    gDbConfig.reset();
    gDbConfig = db::Database::open(newFile);
    gFilePath = newFile;

    runJob(2, {100});

    // The base items are requested whatever the user chose. MMC 100 adds item 1, which comes after
    // them, and the comparison of the two lists also fixes the order.
    std::vector<int> expected = BaseTransferItems(Direction::Download, 411, 1);
    expected.push_back(1);
    EXPECT_EQ(itemsFromProgram(link::OpRequest), expected);
    ASSERT_EQ(messages().size(), 1);
    // The elapsed time closes the message; a loaded machine may take seconds, so only its form is fixed.
    const QString done = LoadTitleString(2262) + QStringLiteral("\r\n") + LoadTitleString(20002);
    EXPECT_TRUE(messages()[0].startsWith(done)) << messages()[0].toStdString();
    EXPECT_EQ(scripted.prompts(dialogs::PromptKind::MessageBox)[0].title, LoadTitleString(2274)) << "titled as the download";
    // What follows the fixed text is a time such as " [ 0 : 07 ]": any number of digits, a colon
    // and exactly two digits.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ \\[ \\d+ : \\d\\d \\]$")).match(messages()[0].mid(done.size())).hasMatch())
        << messages()[0].toStdString();
    EXPECT_TRUE(workingCopyIsBack());
    EXPECT_TRUE(gOnLine);
    EXPECT_FALSE(gUploadDone);  // a download does not set it
    EXPECT_EQ(CurrentLoadForm(), nullptr);
    // The file holds the system's cards and ports.
    EXPECT_EQ(rowsOf(newFile, QStringLiteral("806")), systemRows(QStringLiteral("806")));
    EXPECT_EQ(rowsOf(newFile, QStringLiteral("8061")).size(), systemRows(QStringLiteral("8061")).size());
}

// The system drips its answer one byte at a time, each byte well inside the reply time-out, so
// that every arrival restarts the reply timer: the answer must still end at its limit. At this
// scale an item's limit is 6 s and the reply time-out 600 ms.
void dripAnswers(q40sim::Simulator& sim)
{
    // The scale is set before the interval is worked out from it: 600 ms / 12 gives a byte every
    // 50 ms, so the reply timer is restarted long before it runs out.
    qputenv("Q40_TIME_SCALE", "0.02");
    sim.setTrickleInterval(timing::scaledMs(link::kReplyTimeoutMs) / 12);
}

TEST_F(TransferJobs, ARefusedOrDrippedItemStopsTheDownloadWithItsTitle)
{
    // The refusal runs first, at the normal time scale, since dripAnswers shortens the times for
    // whatever comes after it.
    for (const auto reaction : {q40sim::Reaction::Refuse, q40sim::Reaction::Trickle}) {
        SCOPED_TRACE(q40sim::reactionName(reaction));
        if (!gDbConfig)
            gDbConfig = db::Database::open(workPath);   // going off-line closed it; on-line makes it anew
        goOnLine();
        // Each pass starts with an empty log, so `asked` holds the requests of this pass only.
        sim.clearLog();
        fileFromWorkingCopy(QStringLiteral("existing.QVM"));
        const std::vector<int> base = BaseTransferItems(Direction::Download, 411, 1);
        if (reaction == q40sim::Reaction::Trickle) {
            dripAnswers(sim);
            // 48 s of bytes against a limit of 6 s: the answer cannot complete in time, so only
            // the item's limit can end it.
            sim.setItemPayload(base[3], QByteArray(12 * link::kPayloadSize, 'a'));   // 48 s of bytes
        }
        // Scripted after going on-line, because that fetches items too and would meet the fault
        // before the job does.
        sim.script(base[3], reaction);
        QElapsedTimer clock;
        clock.start();

        runJob(2, {100});

        // Twice the item limit leaves room for the three items before the failing one, yet at the
        // short scale it is 12 s, far below the 48 s the full answer would take.
        EXPECT_LT(clock.elapsed(), 2 * timing::scaledMs(link::kItemLimitMs));
        const std::vector<int> asked = itemsFromProgram(link::OpRequest);
        ASSERT_GE(asked.size(), 4u);
        // The first four requests must be the first four base items in order. The list may be
        // longer, so only the absence of the fifth item is checked after that.
        EXPECT_EQ(std::vector<int>(asked.begin(), asked.begin() + 4), std::vector<int>(base.begin(), base.begin() + 4));
        EXPECT_EQ(std::count(asked.begin(), asked.end(), base[4]), 0);  // nothing after it
        EXPECT_TRUE(scripted.shownMessage(GetTreeText(base[3]) + QStringLiteral("\r\n\r\n") + LoadTitleString(2309),
                                          LoadTitleString(2308)));
        // A failed item takes the program off-line, unlike a cancel, after which it stays on-line.
        EXPECT_FALSE(gOnLine);
        EXPECT_EQ(CurrentLoadForm(), nullptr);
    }
}

TEST_F(TransferJobs, CancelStopsAfterTheCurrentItemSilently)
{
    goOnLine();
    // Both passes must end alike: the job stops whether it learns of the press from the awaited
    // request or only from the window.
    for (const bool flagLost : {false, true}) {
        SCOPED_TRACE(flagLost ? "the link's flag cleared by the next exchange" : "the link's flag kept");
        sim.clearLog();
        scripted.clear();
        // Done again in each pass, because the job before it put the working copy back as the open
        // database.
        fileFromWorkingCopy(QStringLiteral("existing.QVM"));
        // List index 1 is the second item, so the press falls after the first one is through.
        CancelAt cancel(1, flagLost);
        runJob(2, {100});

        EXPECT_TRUE(cancel.pressed());
        EXPECT_TRUE(cancel.greyed());
        const std::vector<int> asked = itemsFromProgram(link::OpRequest);
        // The second item was already asked for when the press came, and a third may just have
        // been started; anything more would mean the cancel was not heeded.
        EXPECT_GE(asked.size(), 2u);
        EXPECT_LE(asked.size(), 3u);
        EXPECT_TRUE(messages().isEmpty());
        EXPECT_TRUE(workingCopyIsBack());
        EXPECT_TRUE(gOnLine);
        EXPECT_EQ(CurrentLoadForm(), nullptr);
    }
}

TEST_F(TransferJobs, PlainUploadSendsEveryItemInOrderAndEndsWithItsTime)
{
    goOnLine();
    const QString file = fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    // Changes one card in the file after going on-line, so file and system differ before the
    // upload. Without it, the equality checked at the end could hold with nothing sent.
    gDbConfig->execute(QStringLiteral("UPDATE 806 SET card_id = 38 WHERE cabinet_no = 0 AND slot_no = 3"));

    runJob(1, {});

    const std::vector<int> base = BaseTransferItems(Direction::Upload, 411, 1);
    // The opening code appears for the first item only and the closing code for the last only, so
    // one of each frames the whole upload.
    EXPECT_EQ(itemsFromProgram(link::OpUploadFirst), std::vector<int>{base.front()});
    EXPECT_EQ(itemsFromProgram(link::OpUploadLast), std::vector<int>{base.back()});
    EXPECT_TRUE(gUploadDone);
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages()[0].startsWith(LoadTitleString(2260) + QStringLiteral("\r\n") + LoadTitleString(20002) + QStringLiteral(" [ ")));
    EXPECT_EQ(scripted.prompts(dialogs::PromptKind::MessageBox)[0].title, LoadTitleString(2261));
    EXPECT_TRUE(workingCopyIsBack());
    EXPECT_EQ(systemRows(QStringLiteral("806")), rowsOf(file, QStringLiteral("806")));
}

TEST_F(TransferJobs, AFrameRefusedInTheFourthItemEndsTheUploadOffLine)
{
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    const std::vector<int> base = BaseTransferItems(Direction::Upload, 411, 1);
    // The fault sits on a later frame of the item, so the upload has to stop inside an item and
    // not just between two.
    sim.scriptUploadFrame(base[3], 2, q40sim::UploadAnswer::Refuse);

    runJob(1, {});

    const std::vector<int> sent = itemsFromProgram(link::OpUploadMiddle);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), base[4]), 0);
    // The message is the item's text, an empty line and the reason. Uploads use texts 2300 and
    // 2301 where a failed download uses 2309 and 2308.
    EXPECT_TRUE(scripted.shownMessage(GetTreeText(base[3]) + QStringLiteral("\r\n\r\n") + LoadTitleString(2300),
                                      LoadTitleString(2301)));
    EXPECT_FALSE(gOnLine);
    // The flag stays false although three items went through: it tells of a complete upload only.
    EXPECT_FALSE(gUploadDone);
}

// Adds to the job tests a log path that is free at the start of each test, and two readers: one
// finds an item's result row, the other returns the log's text.
class VerifiedUpload : public TransferJobs {
protected:
    void SetUp() override
    {
        TransferJobs::SetUp();
        // Clears whatever an earlier test left there. QFile::remove takes a file or a link, rmdir
        // an empty folder; the call that does not fit fails without effect.
        QFile::remove(VerifyLogPath());
        QDir().rmdir(VerifyLogPath());
    }
    void TearDown() override
    {
        // Only a folder is removed here; a log file stays until the next SetUp.
        QDir().rmdir(VerifyLogPath());
        TransferJobs::TearDown();
    }
    int rowOfItem(int item) const
    {
        // Row 0 is the header, so the item at index 0 has row 1. An item that is not in the
        // transfer gives -1, which is why callers assert a row above 0 before using it.
        for (size_t i = 0; i < gTransferItems.size(); ++i)
            if (gTransferItems[i] == item)
                return int(i) + 1;
        return -1;
    }
    QString logText() const
    {
        QFile log(VerifyLogPath());
        // A log that cannot be opened reads as empty text, so a check for a line in it fails
        // instead of stopping the test.
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

TEST_F(VerifiedUpload, AFaithfulSystemGivesSameForEveryItemWithData)
{
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    runJob(1, {}, true);

    LoadForm* form = CurrentLoadForm();
    ASSERT_NE(form, nullptr);  // the window stays with its results
    EXPECT_EQ(form->cancelCaption(), LoadTitleString(102));
    EXPECT_TRUE(form->cancelEnabled());
    GridModel& results = form->grdMMC();
    // One row for each transferred item and the header.
    ASSERT_EQ(results.rows(), int(gTransferItems.size()) + 1);
    int same = 0;
    for (int r = 1; r < results.rows(); ++r) {
        const QString result = results.textMatrix(r, 1);
        EXPECT_TRUE(result == LoadForm::kSame || result == LoadForm::kNoData) << r << " " << result.toStdString();
        // Counted here so that the caption below can be checked against the grid itself and not
        // against a fixed number.
        same += result == LoadForm::kSame ? 1 : 0;
    }
    // Without this, a run in which all items were "No Data" would pass the loop above.
    EXPECT_GT(same, 0);
    EXPECT_TRUE(form->Label1().caption().startsWith(QStringLiteral("( Same : %1, Not Same : 0, No Data : ").arg(same)));
    EXPECT_TRUE(workingCopyIsBack());
    EXPECT_TRUE(gOnLine);
    // The log writes the table number with four digits, so 806 appears as 0806.
    EXPECT_TRUE(logText().contains(QStringLiteral("[Msg ID : 144][MMC No : 0806] Verifying result is same.\r\n")));
    // The result is told under a title that names it, with the icon of its outcome.
    const auto told = scripted.prompts(dialogs::PromptKind::MessageBox);
    ASSERT_EQ(told.size(), 1);
    EXPECT_EQ(told[0].title, LoadTitleString(20012));
    EXPECT_EQ(told[0].icon, dialogs::MsgIcon::Information);

    // The job is over, so the same button now closes the window instead of cancelling.
    form->cmdCancel_Click();  // Close
    EXPECT_EQ(CurrentLoadForm(), nullptr);
}

TEST_F(VerifiedUpload, OneAlteredByteIsNotSameAndOpensTheTableView)
{
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    // Scripted after going on-line; the upload itself goes through unharmed and only the copy read
    // back for comparison is altered.
    sim.scriptReadBack(144, q40sim::ReadBackFault::AlterByte, 1, 4);  // the card of cabinet 0, slot 0

    runJob(1, {}, true);

    LoadForm* form = CurrentLoadForm();
    ASSERT_NE(form, nullptr);
    const int row = rowOfItem(144);
    ASSERT_GT(row, 0);
    GridModel& results = form->grdMMC();
    EXPECT_EQ(results.textMatrix(row, 1), LoadForm::kNotSame);
    EXPECT_EQ(results.cellBackColorAt(row, 1), LoadForm::kNotSameColor);
    EXPECT_TRUE(logText().contains(QStringLiteral("[Msg ID : 144][MMC No : 0806] Verifying result is not same.")));
    const auto told = scripted.prompts(dialogs::PromptKind::MessageBox);
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last().title, LoadTitleString(20012));
    // The last message is the verdict, and its icon changes from Information to Exclamation as
    // soon as one item is not the same.
    EXPECT_EQ(told.last().icon, dialogs::MsgIcon::Exclamation) << "a difference was found";

    bool cancel = false;
    results.select(row, 1);
    // BeforeEdit decides from the cell's result whether to offer the button: "Not Same" gets the
    // "..." that opens the table view.
    form->grdMMC_BeforeEdit(row, 1, cancel);
    EXPECT_EQ(results.comboList(), QStringLiteral("..."));
    form->grdMMC_CellButtonClick(row, 1);
    TableCompareForm* view = CurrentTableCompareForm();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(gCompareTable, 806);
    // The results window is disabled while the table view is open and comes back when
    // CloseTableCompareForm is called.
    EXPECT_FALSE(form->enabled());
    // Row 1 is the record of cabinet 0, slot 0, and column 3 its card. The neighbours in the same
    // row and column are checked as well, so the mark must not spread.
    EXPECT_EQ(view->cellMarkAt(0, 1, 3), TableCompareForm::CellMark::Modified);  // the card only
    EXPECT_EQ(view->cellMarkAt(1, 1, 3), TableCompareForm::CellMark::Modified);
    EXPECT_EQ(view->cellMarkAt(0, 1, 2), TableCompareForm::CellMark::Same);
    EXPECT_EQ(view->cellMarkAt(0, 2, 3), TableCompareForm::CellMark::Same);
    CloseTableCompareForm();
    EXPECT_TRUE(form->enabled());

    results.select(1, 0);  // a "Same" cell offers no button
    // The "..." set for the earlier cell is still in the list, so BeforeEdit has to empty it and
    // not just leave it alone.
    form->grdMMC_BeforeEdit(1, 0, cancel);
    EXPECT_EQ(results.comboList(), QString());
}

// A fault scripted before going on-line (as q40sim --read-back does) waits for the upload: the
// fetch on going on-line reads the item as it is, and only the read-back after the upload is
// spoiled, so the verification has something to find.
class VerifiedUploadEarlyFault : public VerifiedUpload, public ::testing::WithParamInterface<q40sim::ReadBackFault> {};

// Runs once with an altered byte and once with a dropped record. Either one must turn this item's
// row, and no other, into "Not Same".
TEST_P(VerifiedUploadEarlyFault, SpoilsOnlyTheReadBackAfterTheUpload)
{
    // Comes before goOnLine on purpose. If the fetch used up the fault, the read-back would match
    // and the spoiled row would show "Same".
    sim.scriptReadBack(144, GetParam(), 1, 4);
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));

    runJob(1, {}, true);

    LoadForm* form = CurrentLoadForm();
    ASSERT_NE(form, nullptr);
    GridModel& results = form->grdMMC();
    const int spoiled = rowOfItem(144);
    ASSERT_GT(spoiled, 0);
    for (int r = 1; r < results.rows(); ++r) {
        const QString result = results.textMatrix(r, 1);
        if (r == spoiled)
            EXPECT_EQ(result, LoadForm::kNotSame);
        else
            EXPECT_TRUE(result == LoadForm::kSame || result == LoadForm::kNoData) << r << " " << result.toStdString();
    }
    form->cmdCancel_Click();  // Close
}

INSTANTIATE_TEST_SUITE_P(Faults, VerifiedUploadEarlyFault,
                         ::testing::Values(q40sim::ReadBackFault::AlterByte, q40sim::ReadBackFault::DropRecord));

TEST_F(VerifiedUpload, CancelInTheUploadStepWritesNoLog)
{
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    // Pressed at the second item, when the upload step is still running and nothing has been read
    // back.
    CancelAt cancel(1);
    runJob(1, {}, true);

    ASSERT_TRUE(cancel.pressed());
    LoadForm* form = CurrentLoadForm();
    // Unlike a cancelled download, a cancelled verified upload keeps its window, with a usable
    // button to close it.
    ASSERT_NE(form, nullptr);
    // Row 1 of the status grid belongs to the upload step, where the cancel struck.
    EXPECT_EQ(form->grdStatus().textMatrix(1, 2), LoadTitleString(20003));
    EXPECT_TRUE(form->cancelEnabled());
    // SetUp removed any older log, so a file found here could only come from this run.
    EXPECT_FALSE(QFile::exists(VerifyLogPath()));
    EXPECT_TRUE(messages().isEmpty());
    EXPECT_TRUE(workingCopyIsBack());
}

TEST_F(VerifiedUpload, TwoRunsKeepOnlyTheSecondLog)
{
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("first.QVM"));
    runJob(1, {}, true);
    // The first run leaves its window open, so it is closed before the second job starts.
    CloseLoadForm();
    const QString second = fileFromWorkingCopy(QStringLiteral("second.QVM"));
    runJob(1, {}, true);
    const QString log = logText();
    // A log that was appended to would hold the starting line twice.
    EXPECT_EQ(log.count(QStringLiteral("Verifying the database is started.")), 1);
    EXPECT_TRUE(log.contains(QStringLiteral("Database File ( Upload   ): ") + second + QStringLiteral("\r\n")));
    EXPECT_TRUE(log.endsWith(QStringLiteral("Verifying the database is finished.\r\n\r\n\r\n\r\n")));
}

TEST_F(VerifiedUpload, AnEmptyTableIsNotSentAndHasNoData)
{
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    // gDbConfig is the file to upload at this point, so its table 857, the one of item 235, is
    // emptied and the working copy is left as it was.
    gDbConfig->execute(QStringLiteral("DELETE FROM 857"));
    runJob(1, {}, true);

    const std::vector<int> sent = itemsFromProgram(link::OpUploadMiddle);
    // An item without records is skipped in the upload, but it keeps its row in the results,
    // marked "No Data".
    EXPECT_EQ(std::count(sent.begin(), sent.end(), 235), 0);
    LoadForm* form = CurrentLoadForm();
    ASSERT_NE(form, nullptr);
    const int row = rowOfItem(235);
    ASSERT_GT(row, 0);
    EXPECT_EQ(form->grdMMC().textMatrix(row, 1), LoadForm::kNoData);
    EXPECT_EQ(form->grdMMC().cellBackColorAt(row, 1), LoadForm::kNoDataColor);
}

// A verified upload that fails on the link names the item with the texts of its step, goes
// off-line, leaves nothing after the item sent or asked for, and writes no log.
struct LinkFailureCase {
    // Also becomes the last part of the test's name, so it must be unique and made of letters,
    // digits and underscores.
    const char* step;
    // True puts the fault on the request that reads the item back, false on a frame of its upload.
    bool readBack;
    bool dripped;   // the answer comes one byte at a time instead of a refusal
    // `text` and `title` are the LoadTitleString numbers of the message expected and of its box.
    int text;
    int title;
};

// GoogleTest finds this overload through the struct's namespace and prints the step's name for a
// failing case instead of the raw bytes of the struct.
void PrintTo(const LinkFailureCase& c, std::ostream* os) { *os << c.step; }

class VerifiedUploadFailure : public VerifiedUpload, public ::testing::WithParamInterface<LinkFailureCase> {};

TEST_P(VerifiedUploadFailure, NamesTheItemAndGoesOffLine)
{
    const LinkFailureCase& c = GetParam();
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    const std::vector<int> base = BaseTransferItems(Direction::Upload, 411, 1);
    const int failing = base[3];  // the number plan: several frames
    // The time scale must be shortened before the job starts, or the dripped answer would be timed
    // against the full limits.
    if (c.dripped)
        dripAnswers(sim);
    if (c.readBack)
        sim.script(failing, c.dripped ? q40sim::Reaction::Trickle : q40sim::Reaction::Refuse);
    else
        sim.scriptUploadFrame(failing, 2, c.dripped ? q40sim::UploadAnswer::Trickle : q40sim::UploadAnswer::Refuse);

    runJob(1, {}, true);

    EXPECT_TRUE(scripted.shownMessage(GetTreeText(failing) + QStringLiteral("\r\n\r\n") + LoadTitleString(c.text),
                                      LoadTitleString(c.title)))
        << messages().join(QStringLiteral(" / ")).toStdString();
    EXPECT_FALSE(gOnLine);
    const std::vector<int> sent = itemsFromProgram(link::OpUploadMiddle);
    const std::vector<int> asked = itemsFromProgram(link::OpRequest);
    // The whole upload comes before the read-back. When the read-back fails, the item after the
    // failing one has therefore been sent once; when the upload fails, it has not been sent.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), base[4]), c.readBack ? 1 : 0);
    // Reading back stops at the failing item, or has not begun, so the next one is not asked for
    // in either case.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), base[4]), 0);
    EXPECT_FALSE(QFile::exists(VerifyLogPath()));
    LoadForm* form = CurrentLoadForm();
    ASSERT_NE(form, nullptr);  // it stays, to be closed
    EXPECT_EQ(form->cancelCaption(), LoadTitleString(102));
    EXPECT_TRUE(form->cancelEnabled());
}

// Two steps with two faults each. The texts depend on the step alone: a dripped answer is reported
// like a refusal, and a failed read-back like a failed download.
INSTANTIATE_TEST_SUITE_P(Steps, VerifiedUploadFailure,
                         ::testing::Values(LinkFailureCase{"Upload", false, false, 2300, 2301},
                                           LinkFailureCase{"ReadBack", true, false, 2309, 2308},
                                           LinkFailureCase{"DrippedUploadAnswer", false, true, 2300, 2301},
                                           LinkFailureCase{"DrippedReadBack", true, true, 2309, 2308}),
                         [](const auto& info) { return std::string(info.param.step); });

TEST_F(VerifiedUpload, ALogThatCannotBeWrittenIsReported)
{
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    // With a folder of that name in place, the log cannot be opened for writing at all. TearDown
    // removes it again.
    ASSERT_TRUE(QDir().mkpath(VerifyLogPath()));  // a folder where the log would go
    runJob(1, {}, true);

    EXPECT_TRUE(scripted.shownMessage(LoadTitleString(30100).arg(VerifyLogPath()), LoadTitleString(112)))
        << messages().join(QStringLiteral(" / ")).toStdString();
    // Losing the log is not a failure of the link: the program stays on-line, the working copy
    // returns and the window can be closed as usual.
    EXPECT_TRUE(workingCopyIsBack());
    EXPECT_TRUE(gOnLine);
    ASSERT_NE(CurrentLoadForm(), nullptr);
    EXPECT_EQ(CurrentLoadForm()->cancelCaption(), LoadTitleString(102));
}

TEST_F(VerifiedUpload, ALogCutShortByAFullDiskIsReportedWithTheResults)
{
    // /dev/full accepts being opened but fails each write for lack of space, so this reaches the
    // write error and not the open error of the test before. Systems without it skip the test.
    if (!QFile::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full";
    goOnLine();
    fileFromWorkingCopy(QStringLiteral("upload.QVM"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/full"), VerifyLogPath()));  // a disk with no room left
    runJob(1, {}, true);
    // Removes the link, not the device, and does so before the checks, because an assertion that
    // fails would leave the test early and TearDown removes only folders.
    QFile::remove(VerifyLogPath());

    LoadForm* form = CurrentLoadForm();
    ASSERT_NE(form, nullptr);
    // One box carries both: the closing text and the counts first, then after an empty line the
    // log's path and the system's reason.
    const QString expected = LoadTitleString(20011) + QStringLiteral("\r\n") + form->Label1().caption()
                             + QStringLiteral("\r\n\r\n")
                             + LoadTitleString(30104).arg(VerifyLogPath(), QStringLiteral("No space left on device"));
    EXPECT_TRUE(scripted.shownMessage(expected, LoadTitleString(20012))) << messages().join(QStringLiteral(" / ")).toStdString();
    // The write error must not bring up a second box of its own.
    EXPECT_EQ(messages().size(), 1);
    EXPECT_TRUE(form->Label1().caption().startsWith(QStringLiteral("( Same : ")));
    EXPECT_TRUE(workingCopyIsBack());
    EXPECT_TRUE(gOnLine);
}

} // namespace
} // namespace q40::test
