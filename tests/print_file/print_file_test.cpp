// Printing sheets to a file: the dialog's choice of MMCs and path, the run through the file
// sheet and what it writes for the MMCs whose selections are special.
#include "common/sheet_harness.h"
#include "core/globals.h"
#include "core/lang.h"
#include "core/text_report_file.h"
#include "print/print_file/print_file_form.h"
#include "print/print_file/print_file_writer.h"
#include "print/ui/frm_print_file.h"
#include <QApplication>
#include "sheet/file_sheet.h"
#include "sheet/sheet_globals.h"
#include "sheet/sheet_window_host.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace q40::test {
namespace {

using dialogs::MsgResult;

// Runs the form by calling its handlers directly, without the dialog's window; the tests that need
// the window build their own frmPrintFile. A run goes from tick to printTo, and the result is read
// back with lines or section.
class PrintToFile : public SheetHarness {
protected:
    void SetUp() override
    {
        SheetHarness::SetUp();
        useFile();
        form_.Form_Load();
        target_ = dir_.filePath(QStringLiteral("sheets.txt"));
    }
    void TearDown() override
    {
        // Closes the file sheet here too, so that a test which ended early does not leave it open
        // for the next one.
        CloseFileSheet();
        // The default path is not under this test's control as target_ is. A file left there would
        // make a later print to it ask about replacing.
        QFile::remove(PrintFileForm::DefaultPath());
        SheetHarness::TearDown();
    }

    // The row of the grid that shows the MMC, after choosing its hundred; -1 when none.
    int showRowOf(int mmc)
    {
        // Taking the first three digits puts the four-digit MMCs under their parent's hundred:
        // 4251 becomes 425 and then 400, which is list index 3. An MMC of 709 gives 700 and index
        // 6.
        const int hundred = QString::number(mmc).left(3).toInt() / 100 * 100;
        form_.cboKinds().setListIndex(hundred / 100 - 1);
        GridModel& grid = form_.grdMMC();
        // Row 0 is the heading. The blank added to the number keeps 709 from matching a title that
        // begins with 7091. The hundred stays switched afterwards, so a call to this or to ticked
        // also changes what the grid shows.
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.textMatrix(r, PrintFileForm::kTitleCol).startsWith(QString::number(mmc) + ' '))
                return r;
        return -1;
    }
    // Ticks the MMC's box as a click does.
    void tick(int mmc)
    {
        const int row = showRowOf(mmc);
        // Without this check a missing MMC would pass -1 on as a grid row. The ASSERT leaves only
        // tick, so the test itself continues.
        ASSERT_GT(row, 0) << "MMC " << mmc << " is not offered";
        form_.grdMMC().setCellChecked(row, PrintFileForm::kCheckCol, row, PrintFileForm::kCheckCol,
                                      CheckState::Checked);
        // A tick made in code moves no focus, so the handler that follows a user's click is called
        // by hand, before another hundred can replace the grid's rows.
        form_.grdMMC_LostFocus();
    }
    bool ticked(int mmc)
    {
        const int row = showRowOf(mmc);
        return row > 0 && form_.grdMMC().cellCheckedAt(row, PrintFileForm::kCheckCol) == CheckState::Checked;
    }
    // Chooses the target through "....", then presses Print.
    void printTo(const QString& path)
    {
        // The path must be queued before cmdPath_Click asks for it. If the file already exists,
        // the caller also has to queue an answer to the replace question. Button 0 is Print and
        // button 1 is Cancel.
        dialogs_.queueSaveFile(path);
        form_.cmdPath_Click();
        form_.cmdButton_Click(0);
    }
    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static QStringList lines(const QString& path) { return QString::fromLatin1(bytes(path)).split("\r\n"); }
    // The lines written for one MMC: from its title line to the next title line.
    QStringList section(const QString& path, int mmc)
    {
        const QStringList all = lines(path);
        QStringList part;
        bool inside = false;
        for (const QString& line : all) {
            // A line starting with a bracket is a title, and it opens the section or closes it.
            // The header block begins with dashes and numbers, so it belongs to no section; the
            // last section runs to the end of the file, including the empty string after the final
            // CR LF.
            if (line.startsWith('['))
                inside = line.startsWith('[' + QString::number(mmc) + ' ');
            if (inside)
                part << line;
        }
        return part;
    }
    // A message box whose prompt begins as text `text` does (up to its first argument).
    bool told(int text) const
    {
        // Looks through the prompts of this test's dialogs and compares only up to the first
        // placeholder, since the rest has been filled in with arguments.
        for (const auto& p : dialogs_.prompts())
            if (p.prompt.startsWith(LoadTitleString(text).section('%', 0, 0)))
                return true;
        return false;
    }

    PrintFileForm form_;
    QString target_;
};

TEST_F(PrintToFile, TicksAreKeptAcrossHundredsAndSelectAllReachesHiddenEntries)
{
    EXPECT_EQ(form_.cboKinds().listCount(), 9);
    EXPECT_EQ(form_.cboKinds().text(), "100");
    for (const MmcListEntry& entry : form_.list())
        EXPECT_EQ(entry.chosen, 0) << "nothing starts ticked";
    EXPECT_GT(showRowOf(4251), 0) << "4251 is listed under 400";
    tick(709);
    // Switching to the first hundred takes 709 out of the grid, and ticked then switches back to
    // 700. The tick therefore has to survive outside the grid's own rows.
    form_.cboKinds().setListIndex(0);
    EXPECT_TRUE(ticked(709));
    EXPECT_FALSE(ticked(104));

    form_.chkAll_Click(true);
    // A chosen entry holds 255, not 1. The loop goes over the form's list rather than the grid, so
    // it also covers entries of hundreds that are not on display.
    for (const MmcListEntry& entry : form_.list())
        EXPECT_EQ(entry.chosen, 255) << entry.text.toStdString();
    form_.chkAll_Click(false);
    EXPECT_FALSE(ticked(709));
}

TEST_F(PrintToFile, UserModeOneOffersTheHundredsUpTo700)
{
    // The mode is set before a second form is loaded, because form_ already filled its list of
    // hundreds in SetUp.
    gUserMode = 1;
    PrintFileForm form;
    form.Form_Load();
    EXPECT_EQ(form.cboKinds().listCount(), 7);
    EXPECT_EQ(form.cboKinds().list(6), "700");
}

TEST_F(PrintToFile, ABlankPathIsRefusedAndTheDialogStays)
{
    QSignalSpy closing(&form_, &PrintFileForm::closeRequested);
    // One MMC is ticked, so that the refusal can only come from the path of three blanks and not
    // from an empty choice.
    tick(104);
    form_.setLblPath("   ");
    form_.cmdButton_Click(0);
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(9188), LoadTitleString(112)));
    EXPECT_EQ(closing.count(), 0);
}

TEST_F(PrintToFile, NothingTickedWritesNoFileAndSaysSo)
{
    QSignalSpy closing(&form_, &PrintFileForm::closeRequested);
    // A path is chosen but nothing is ticked. The run must stop before it creates the file, give
    // its own message instead of the closing one, and leave the dialog open.
    printTo(target_);
    EXPECT_FALSE(QFile::exists(target_));
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(31602), LoadTitleString(370)));
    EXPECT_FALSE(dialogs_.shownMessage(LoadTitleString(2210), LoadTitleString(2211)));
    EXPECT_EQ(closing.count(), 0);
}

TEST_F(PrintToFile, TheDefaultFileIsReplacedOnlyWhenTheUserAgrees)
{
    const QString path = PrintFileForm::DefaultPath();
    EXPECT_EQ(QFileInfo(path).fileName(), "Database.txt");
    // The folder of the default path may not exist yet, and opening a file does not create one.
    QDir().mkpath(QFileInfo(path).path());
    {
        // The inner block closes the file, so that its content is on disk and the form can replace
        // it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("kept");
    }
    tick(104);
    // No path is chosen through the save dialog here, so the replace question has to come from
    // Print itself. After No the file keeps its content and the closing message stays away.
    dialogs_.queueMessage(MsgResult::No);
    form_.cmdButton_Click(0);
    EXPECT_EQ(bytes(path), QByteArray("kept"));
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(2110), LoadTitleString(2211))) << "the question is Print to File's";
    EXPECT_FALSE(dialogs_.shownMessage(LoadTitleString(2210), LoadTitleString(2211)));

    dialogs_.queueMessage(MsgResult::Yes);
    form_.cmdButton_Click(0);
    // The file now begins with the 77 dashes of the header block, so the old content was replaced
    // and not added to.
    EXPECT_TRUE(bytes(path).startsWith(QByteArray(77, '-') + "\r\n"));
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(2210), LoadTitleString(2211)));
}

TEST_F(PrintToFile, AChosenExistingFileIsKeptWhenTheUserSaysNo)
{
    {
        QFile old(target_);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    // For a path picked through "...." the question comes at the choice, before any printing.
    // After No the label must still show the former path. The existing file is empty, which shows
    // that its presence alone raises the question.
    const QString before = form_.lblPath();
    dialogs_.queueSaveFile(target_);
    dialogs_.queueMessage(MsgResult::No);
    form_.cmdPath_Click();
    EXPECT_EQ(form_.lblPath(), before);
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(2110), LoadTitleString(2211))) << "the question is Print to File's";
}

TEST_F(PrintToFile, TheFileOpensWithTheHeaderBlockAndTitlesEachMmc)
{
    addStation(272, 1, "201");
    tick(104);
    printTo(target_);
    const QByteArray raw = bytes(target_);
    EXPECT_FALSE(raw.startsWith("\xEF\xBB\xBF"));
    const QStringList all = lines(target_);
    // Guards the indexing below. This header block is followed by two blank lines, which puts the
    // first title at index 8.
    ASSERT_GT(all.size(), 9);
    EXPECT_EQ(all[0], QString(77, '-'));
    EXPECT_TRUE(all[1].startsWith("1, " + LoadTitleString(221).leftJustified(15) + "["));
    EXPECT_TRUE(all[4].startsWith("4, " + LoadTitleString(9205).leftJustified(15) + "["));
    EXPECT_EQ(all[5], QString(77, '-'));
    EXPECT_EQ(all[6], "");
    EXPECT_EQ(all[7], "");
    EXPECT_TRUE(all[8].startsWith("[104 ")) << all[8].toStdString();
    const QStringList mmc104 = section(target_, 104);
    bool listed = false;
    // Port 272 and its number 201 have to appear on the same line; searching the joined text would
    // also accept them on different lines.
    for (const QString& line : mmc104)
        listed = listed || (line.startsWith("272 ") && line.contains("201"));
    EXPECT_TRUE(listed) << mmc104.join('\n').toStdString();
    EXPECT_TRUE(dialogs_.shownMessage(LoadTitleString(2210), LoadTitleString(2211)));
}

// What the selectors of special MMCs give in the file: the number of selection lines (each
// selection written starts with the selectors' captions and texts).
struct Selections {
    // One case of the parameterised test: the MMC to tick, and the number of selection lines its
    // section must hold.
    int mmc;
    int sheets;
};
// GoogleTest finds this overload by the type's namespace and uses it to describe the parameter,
// which would otherwise be shown as raw bytes.
void PrintTo(const Selections& c, std::ostream* os) { *os << "MMC " << c.mmc; }

class SelectionsWritten : public PrintToFile, public ::testing::WithParamInterface<Selections> {};

TEST_P(SelectionsWritten, OnePerSelectionThatIsNotAll)
{
    addStation(272, 1, "201");
    putRecord("606", {{0, 272}, {1, 2}});
    tick(GetParam().mmc);
    printTo(target_);
    const QStringList part = section(target_, GetParam().mmc);
    int selections = 0;
    // A selection line is indented by three blanks and has " : " between caption and text. The
    // no-entry line has the same indent, so it is excluded by its text in case it also holds a
    // colon.
    for (const QString& line : part)
        selections += line.startsWith("   ") && line.contains(" : ") && !line.startsWith("   " + LoadTitleString(2247)) ? 1 : 0;
    // The expected counts are products over the two tenants: three pages of 709 make 6, and 200
    // trunks of 433 make 400. An All entry written by mistake would raise the count and also fail
    // the check below.
    EXPECT_EQ(selections, GetParam().sheets) << part.mid(0, 12).join('\n').toStdString();
    for (const QString& line : part)
        EXPECT_FALSE(line.endsWith(" : " + LoadTitleString(8612))) << "an All entry is never written";
}

INSTANTIATE_TEST_SUITE_P(Mmcs, SelectionsWritten,
                         ::testing::Values(Selections{606, 2},        // once per tenant, whatever its groups
                                           Selections{709, 6},        // 709, 7091, 7092 in each tenant
                                           Selections{433, 400}));    // 200 trunks in each tenant, the All entry left out

TEST_F(PrintToFile, The709PagesAreFilledFromTheirOwnTables)
{
    // Each page gets a number that occurs nowhere else in the test, so the text found shows which
    // table filled it.
    putRecord("7091", {{0, 0}, {1, 0}, {2, "55501"}});
    putRecord("7092", {{0, 0}, {1, 0}, {2, "66602"}});
    tick(709);
    printTo(target_);
    // The section of 709 ends at the next title line, so finding both numbers in it also shows
    // that the pages 7091 and 7092 stand under 709's title. The order of the two numbers gives the
    // order of the pages.
    const QString text = section(target_, 709).join('\n');
    EXPECT_TRUE(text.contains("55501"));
    EXPECT_TRUE(text.contains("66602"));
    EXPECT_LT(text.indexOf("55501"), text.indexOf("66602"));
}

TEST_F(PrintToFile, AnEmptyMmcWritesItsTitleAndTheNoEntryLine)
{
    execute("DELETE FROM 606");
    tick(606);
    printTo(target_);
    const QStringList part = section(target_, 606);
    // The three strings are the title, the no-entry line and the empty one left by the final CR
    // LF.
    ASSERT_EQ(part.size(), 3) << part.join('\n').toStdString();
    EXPECT_EQ(part[1], "   " + LoadTitleString(2247));
}

TEST_F(PrintToFile, TheCardSheetListsThePortsOfEachShownCard)
{
    // Cabinet 1: a trunk card in slot 3 whose first port carries the caller-id trunk device,
    // and the miscellaneous card in the eighth slot, whose ports are those of port_info slot 5.
    execute("UPDATE 806 SET card_id = 38 WHERE cabinet_no = 0 AND slot_no = 3");
    // Slots are stored from 0 and shown from 1, so slot_no 7 appears as 8 in the card's line, and
    // slot 3 as 4.
    execute("UPDATE 806 SET card_id = 40 WHERE cabinet_no = 0 AND slot_no = 7");
    // The first port of slot 3 (72) carries the caller-id trunk device, the first miscellaneous
    // port (120) the music source.
    execute("UPDATE 8061 SET device_id = 19 WHERE port_no = 72");
    // The first port of a slot is its number times 24: 3 * 24 = 72 for the trunk card. The
    // miscellaneous card sits in slot 7 but takes its ports from slot 5, hence 5 * 24 = 120.
    execute("UPDATE 8061 SET device_id = 15 WHERE port_no = 120");
    tick(806);
    printTo(target_);
    const QStringList part = section(target_, 806);
    const QString text = part.join('\n');
    ASSERT_TRUE(text.contains("8TRK")) << text.toStdString();
    int cardLines = 0;
    // Card lines are indented by one blank before the bracket, which tells them from selection
    // lines with their three blanks.
    for (const QString& line : part)
        cardLines += line.startsWith(" (") ? 1 : 0;
    EXPECT_EQ(cardLines, 2) << "one line per card in cabinet 1; cabinet 2 is empty\n"
                            << text.toStdString();
    const int trunk = part.indexOf(QRegularExpression(R"(^ \(.* 4: 8TRK\)$)"));
    ASSERT_GE(trunk, 0) << text.toStdString();
    // One line stands between the card's line and its ports, so port 1 is at +2 and port 8 at +9.
    // Using value() gives an empty string past the end, so a short section fails the check instead
    // of the program.
    EXPECT_TRUE(part.value(trunk + 2).startsWith("1 ")) << "the card's first port, numbered as the sheet shows it";
    EXPECT_EQ(part.value(trunk + 9), "8") << "its last, without a device\n"
                                          << text.toStdString();
    EXPECT_TRUE(part.value(trunk + 2).endsWith("LOOP TRUNK")) << "device 19 off its own card reads as device 6\n"
                                                              << part.value(trunk + 2).toStdString();
    const int misc = part.indexOf(QRegularExpression(R"(^ \(.* 8: MISC\)$)"));
    ASSERT_GE(misc, 0) << text.toStdString();
    EXPECT_TRUE(part.value(misc + 2).endsWith("BGM SOURCE")) << part.value(misc + 2).toStdString();
}

TEST_F(PrintToFile, ARunThatFailsClosesTheFileGivesTheSheetBackAndSaysSo)
{
    // A sheet is open before the run, so that there is an active sheet for the run to set aside
    // and give back.
    FrmChild* window = open(104);
    ASSERT_NE(window, nullptr);
    // MMC 104 is written first and 728 then fails on its missing table. The failure therefore
    // comes with the file already open and partly written.
    execute("DROP TABLE 728");
    tick(104);
    tick(728);
    QSignalSpy closing(&form_, &PrintFileForm::closeRequested);
    printTo(target_);
    EXPECT_EQ(CurrentFileSheet(), nullptr);
    EXPECT_EQ(gActiveSheet, static_cast<SheetSurface*>(ActiveSheetWindow()));
    EXPECT_TRUE(form_.enabled());
    EXPECT_EQ(closing.count(), 0);
    EXPECT_TRUE(told(31603)) << messages().join('\n').toStdString();
    EXPECT_FALSE(dialogs_.shownMessage(LoadTitleString(2210), LoadTitleString(2211)));
    // Opening for reading and writing checks that the file can be used again, and its content
    // shows that the section finished before the failure was kept.
    QFile file(target_);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite)) << "the file is closed and can be used";
    EXPECT_TRUE(QString::fromLatin1(file.readAll()).contains("[104 "));
}

// Cancel during a run: the MMC being written is finished, the file ends with a line naming it,
// no later MMC is written, and the dialog stays open for another run.
TEST_F(PrintToFile, CancelStopsAfterTheMmcBeingWrittenAndTheFileSaysWhere)
{
    FrmChild* window = open(104);
    ASSERT_NE(window, nullptr);
    tick(104);
    tick(105);
    tick(728);
    QString first;
    // The closing line of a cancelled run names the MMC by its full list text, so that text is
    // looked up rather than just the number.
    for (const MmcListEntry& entry : form_.list())
        if (entry.mmc_no == 104)
            first = entry.text;
    // Form and receiver live in the same thread, so the handler runs inside the emit, in the
    // middle of printTo. A progress value of 1 is reached while 104 is being written, and that is
    // when Cancel is pressed.
    QObject::connect(&form_, &PrintFileForm::progress, &form_, [this] {
        if (form_.progressValue() == 1)
            form_.cmdButton_Click(1);
    });
    QSignalSpy closing(&form_, &PrintFileForm::closeRequested);
    printTo(target_);
    EXPECT_FALSE(section(target_, 104).isEmpty());
    EXPECT_TRUE(section(target_, 105).isEmpty());
    EXPECT_TRUE(section(target_, 728).isEmpty());
    QStringList all = lines(target_);
    // Drops the empty strings left by the final line ends, so that last() is the last line with
    // text.
    while (!all.isEmpty() && all.last().isEmpty())
        all.removeLast();
    ASSERT_FALSE(all.isEmpty());
    const QString stopped = LoadTitleString(31606).arg(first);
    EXPECT_EQ(all.last(), "   " + stopped);
    EXPECT_EQ(closing.count(), 0);
    EXPECT_FALSE(dialogs_.shownMessage(LoadTitleString(2210), LoadTitleString(2211)));
    EXPECT_TRUE(form_.enabled());
    EXPECT_FALSE(form_.running());
    EXPECT_TRUE(form_.lblMmc().contains(stopped)) << form_.lblMmc().toStdString();
    EXPECT_EQ(CurrentFileSheet(), nullptr);
    EXPECT_EQ(gActiveSheet, static_cast<SheetSurface*>(ActiveSheetWindow()));
    // The same button has two meanings: during a run it stops the run, and otherwise it closes the
    // dialog. This second press must therefore emit closeRequested exactly once.
    form_.cmdButton_Click(1);
    EXPECT_EQ(closing.count(), 1) << "once the run has stopped, Cancel closes the dialog";
}

// While the dialog runs, Cancel is the one control offered, Escape cancels rather than closing,
// and the counter is drawn whole beside a long MMC title.
TEST_F(PrintToFile, TheRunningDialogOffersCancelAndShowsItsCounter)
{
    frmPrintFile dialog;
    // With everything chosen there is still plenty left to write when Escape arrives, so a run
    // that stops early can be told from one that finished.
    dialog.form().chkAll_Click(true);
    dialog.form().setLblPath(target_);
    dialog.show();
    QApplication::processEvents();
    const int shownWidth = dialog.width();
    auto* cancel = dialog.findChild<QPushButton*>("cmdCancel");
    auto* print = dialog.findChild<QPushButton*>("cmdPrint");
    auto* count = dialog.findChild<QLabel*>("lblCount");
    ASSERT_TRUE(cancel && print && count);
    bool checked = false;
    QObject::connect(&dialog.form(), &PrintFileForm::progress, &dialog, [&] {
        if (checked || dialog.form().progressValue() != 1)
            return;
        // Set before the events below are processed, so that a further progress signal does not
        // enter the checks again.
        checked = true;
        EXPECT_TRUE(cancel->isEnabled());
        EXPECT_FALSE(print->isEnabled());
        EXPECT_FALSE(dialog.findChild<QWidget*>("grdMMC")->isEnabled());
        // The longest title and counter the dialog may show.
        dialog.findChild<QLabel*>("lblMmc")->setText("  " + LoadTitleString(9189) + "     " + QString(80, 'M'));
        count->setText(QStringLiteral("888/888"));
        // The layout only takes up the long texts once events are processed; measuring before that
        // would give the old widths.
        QApplication::processEvents();
        EXPECT_EQ(dialog.width(), shownWidth) << "the window keeps its width";
        EXPECT_GE(count->width(), count->sizeHint().width()) << "the counter is cut";
        EXPECT_LE(count->geometry().right(), dialog.width());
        const QByteArray shots = qgetenv("Q40_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            dialog.grab().save(QDir(QString::fromLocal8Bit(shots)).filePath("print_to_file_running.png"));
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    QSignalSpy closing(&dialog.form(), &PrintFileForm::closeRequested);
    // The click returns only when the run is over. The handler above has worked inside it, which
    // is why checked can be tested on the next line.
    print->click();
    EXPECT_TRUE(checked);
    EXPECT_TRUE(dialog.isVisible()) << "Escape cancelled the run, it did not close the dialog";
    EXPECT_EQ(closing.count(), 0);
    // A value below the maximum shows that the run stopped before its last MMC.
    EXPECT_LT(dialog.form().progressValue(), dialog.form().progressMax());
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(CurrentFileSheet(), nullptr);
}

// Renders the dialog with a few MMCs ticked, so that a person can look at it; set
// Q40_SCREENSHOT_DIR to keep the picture.
TEST_F(PrintToFile, ScreenshotOfTheDialog)
{
    frmPrintFile dialog;
    dialog.form().cboKinds().setListIndex(6);
    const int rows = dialog.form().grdMMC().rows();
    // Ticks at most three rows and stops earlier if the grid is shorter; row 0 is the heading.
    for (int r = 1; r < rows && r < 4; ++r)
        dialog.form().grdMMC().setCellChecked(r, PrintFileForm::kCheckCol, r, PrintFileForm::kCheckCol, CheckState::Checked);
    dialog.form().grdMMC_LostFocus();
    dialog.show();
    QApplication::processEvents();
    const QImage image = dialog.grab().toImage();
    ASSERT_FALSE(image.isNull());
    const QByteArray dir = qgetenv("Q40_SCREENSHOT_DIR");
    // Without the variable the picture goes into the test's own directory, so saving it is still
    // checked.
    const QString path = QDir(dir.isEmpty() ? dir_.path() : QString::fromLocal8Bit(dir)).filePath("print_to_file.png");
    EXPECT_TRUE(image.save(path)) << path.toStdString();
}

// The text of a grid as the file sheet writes it.
TEST(FileSheetText, ShownColumnsArePaddedToTheirWidestTextPlusTwo)
{
    GridModel grid;
    grid.setRows(4);
    grid.setCols(4);
    grid.setFixedRows(1);
    // The texts cover the cases: "hidden" stands in a row of height 0, "x" fills a column of width
    // 0, and "  202 " has blanks to be trimmed.
    const QStringList texts[] = {{"Port", "Station", "x", "Name"},
                                 {"272", "201", "x", "Reception"},
                                 {"273", "hidden", "x", ""},
                                 {"274", "  202 ", "x", "Stores"}};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            grid.setTextMatrix(r, c, texts[r][c]);
    grid.setRowHeight(2, 0);
    grid.setColWidth(2, 0);
    // Column 0 is 4 + 2 = 6 wide and column 1 is 7 + 2 = 9, both set by their headings. Hidden
    // rows and columns leave no trace, and a line carries no padding after its last text.
    EXPECT_EQ(GridTextLines(grid), (QStringList{"Port  Station  Name", "272   201      Reception",
                                                "274   202      Stores"}));
}

TEST(FileSheetText, TheHeaderLabelOfAnyLengthIsFollowedByItsBracket)
{
    EXPECT_EQ(HeaderLabelLine("1, ", "System", "Q40", 15), "1, System         [Q40]");
    // The label is 20 characters long, more than the 15 it is padded to. It must be neither cut
    // nor followed by a blank.
    EXPECT_EQ(HeaderLabelLine("2, ", "A label of twenty ch", "x", 15), "2, A label of twenty ch[x]");
}

} // namespace
} // namespace q40::test
